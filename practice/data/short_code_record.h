#pragma once
// The records of the plain short-code files "wb1.dat" (5 bytes) and
// "wb2.dat" (18 bytes): a GBK character, its code letters (one, or two), and
// in "wb2.dat" at bytes 8-15 its picture number as decimal text.

// The record holds a character, its code letters and (wb2) a picture number.
bool IsShortCodeRecord(const char* record, int recordSize);

// The picture number of a "wb2.dat" record; false when it is no integer.
bool Wb2PictureNo(const char* record, int& no);
