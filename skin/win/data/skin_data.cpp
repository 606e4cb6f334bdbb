/*
 * Implements the skin data component: its streamed property table, default skin objects, the
 * stored container, loading skins into the skin objects, and the hand-off to the skin manager.
 * Data flows from SkinFile or the SkinStream property into SkinStreamData, then through LoadSkin
 * (reader plus the ".ini" entry) into ApplySkin; Refresh then asks the manager to repaint. While a
 * definition is being read, SetSkinFile only records the name and SetActive only stores the flag.
 * Loaded then reads the file if no stored stream arrived, registers with the manager, and starts
 * skinning according to SkinFormtype. Each load shows at most one problem message.
 */
#include "skin/win/data/skin_data.h"

#include <algorithm>
#include <cstring>

#include "skin/portable/quick_ini.h"
#include "skin/portable/skin_reader.h"
#include "skin/win/frame/manager.h"
#include "skin/win/user32.h"
#include "toolkit/base/file_io.h"
#include "toolkit/win/application.h"
#include "toolkit/win/form.h"
#include "toolkit/win/hint_window.h"
#include "toolkit/win/image_list.h"
#include "toolkit/win/message_box.h"

// The list is built once on first call; each TSkinData copies it in its constructor, so editing
// one component's Skin3rd leaves the defaults alone.
const std::vector<std::string>& DefaultSkin3rd() {
  static const std::vector<std::string> lines = {
    "TCategoryButtons=scrollbar", "TPngSpeedbutton=pngspeedbutton", "TPngBitBtn=pngbitbtn",
    "TVirtualStringTree=scrollbar", "TVirtualDrawTree=scrollbar", "TTBXDockablePanel=Panel",
    "TAdvPanelGroup=scrollbar", "TComboboxex=combobox", "TRxSpeedButton=speedbutton", "THTMLViewer=scrollbar",
    "TDBCtrlGrid=scrollbar", "TfrSpeedButton=speedbutton", "TfrTBButton=speedbutton", "TControlBar=Panel",
    "TTBDock=Panel", "TTBToolbar=Panel", "TImageEnMView=scrollbar", "TImageEnView=scrollbar",
    "TAdvMemo=scrollbar", "TDBAdvMemo=scrollbar", "TcxDBLookupComboBox=combobox", "TcxDBComboBox=combobox",
    "TcxDBDateEdit=combobox", "TcxDBImageComboBox=combobox", "TcxDBCalcEdit=combobox",
    "TcxDBBlobEdit=combobox", "TcxDBPopupEdit=combobox", "TcxDBFontNameComboBox=combobox",
    "TcxDBShellComboBox=combobox", "TRxLookupEdit=combobox", "TRxDBLookupCombo=combobox", "TRzGroup=panel",
    "TRzButton=button", "TRzBitbtn=bitbtn", "TRzMenuButton=menubtn", "TRzCheckGroup=CheckGroup",
    "TRzRadioGroup=Radiogroup", "TRzButtonEdit=Edit", "TRzDBRadioGroup=Radiogroup",
    "TRzDBRadioButton=Radiobutton", "TRzDateTimeEdit=combobox", "TRzColorEdit=combobox",
    "TRzDateTimePicker=combobox", "TRzDBDateTimeEdit=combobox", "TRzDbColorEdit=combobox",
    "TRzDBDateTimePicker=combobox", "TLMDButton=bitbtn", "TLMDGroupBox=Groupbox", "TDBCheckboxEh=Checkbox",
    "TDBCheckboxEh=Checkbox", "TLMDCHECKBOX=Checkbox", "TLMDDBCHECKBOX=Checkbox",
    "TLMDRadiobutton=Radiobutton", "TLMDCalculator=panel", "TLMDGROUPBOX=Panel", "TLMDSIMPLEPANEL=Panel",
    "TLMDDBCalendar=Panel", "TLMDButtonPanel=Panel", "TLMDLMDCalculator=Panel", "TLMDHeaderPanel=Panel",
    "TLMDTechnicalLine=Panel", "TLMDLMDClock=Panel", "TLMDTrackbar=panel", "TLMDListCombobox=combobox",
    "TLMDCheckListCombobox=combobox", "TLMDHeaderListCombobox=combobox", "TLMDImageCombobox=combobox",
    "TLMDColorCombobox=combobox", "TLMDFontCombobox=combobox", "TLMDFontSizeCombobox=combobox",
    "TLMDFontSizeCombobox=combobox", "TLMDPrinterCombobox=combobox", "TLMDDriveCombobox=combobox",
    "TLMDCalculatorComboBox=combobox", "TLMDTrackBarComboBox=combobox", "TLMDCalendarComboBox=combobox",
    "TLMDTreeComboBox=combobox", "TLMDRADIOGROUP=radiogroup", "TLMDCheckGroup=CheckGroup",
    "TLMDDBRADIOGROUP=radiogroup", "TLMDDBCheckGroup=CheckGroup", "TLMDCalculatorEdit=edit", "TLMDEDIT=Edit",
    "TLMDMASKEDIT=Edit", "TLMDBROWSEEDIT=Edit", "TLMDEXTSPINEDIT=Edit", "TLMDCALENDAREDIT=Edit",
    "TLMDFILEOPENEDIT=Edit", "TLMDFILESAVEEDIT=Edit", "TLMDCOLOREDIT=Edit", "TLMDDBEDIT=Edit",
    "TLMDDBMASKEDIT=Edit", "TLMDDBEXTSPINEDIT=Edit", "TLMDDBSPINEDIT=Edit", "TLMDDBEDITDBLookup=Edit",
    "TLMDEDITDBLookup=Edit", "TDBLookupCombobox=Combobox", "TWWDBCombobox=Combobox",
    "TWWDBLookupCombo=Combobox", "TWWDBCombobox=Combobox", "TWWKeyCombo=Combobox", "TWWTempKeyCombo=combobox",
    "TWWDBDateTimePicker=Combobox", "TWWRADIOGROUP=radiogroup", "TWWDBEDIT=Edit", "TcxButton=bitbtn",
    "TcxDBRadioGroup=radiogroup", "TcxRadioGroup=radiogroup", "TcxGroupbox=groupbox", "TOVCPICTUREFIELD=Edit",
    "TOVCDBPICTUREFIELD=Edit", "TOVCSLIDEREDIT=Edit", "TOVCDBSLIDEREDIT=Edit", "TOVCSIMPLEFIELD=Edit",
    "TOVCDBSIMPLEFIELD=Edit", "TO32DBFLEXEDIT=Edit", "TOVCNUMERICFIELD=Edit", "TOVCDBNUMERICFIELD=Edit"
  };
  return lines;
}

const TClassInfo& TSkinData::StaticClass() {
  // The names given to Set are in enum order, so each name's position must match its bit in
  // TSkinControlType or TSkinOption.
  static const TClassInfo info =
      TClassBuilder<TSkinData>("TSkinData", &TComponent::StaticClass())
          .Creatable()
          .Prop("Active", &TSkinData::GetActive, &TSkinData::SetActive)
          .Prop("DisableTag", &TSkinData::GetDisableTag, &TSkinData::SetDisableTag)
          .Set("SkinControls", &TSkinData::GetSkinControls, &TSkinData::SetSkinControls,
               {"xcMainMenu", "xcPopupMenu", "xcMenuItem", "xcToolbar", "xcControlbar", "xcCombo", "xcCheckBox",
                "xcRadioButton", "xcProgress", "xcScrollbar", "xcEdit", "xcButton", "xcBitBtn", "xcSpeedButton",
                "xcSpin", "xcPanel", "xcGroupBox", "xcStatusBar", "xcTab", "xcTrackBar", "xcSystemMenu",
                "xcFastReport"})
          .Set("Options", &TSkinData::GetOptions, &TSkinData::SetOptions,
               {"xoMDIScrollbar", "xoMenuMerge", "xoTransparent", "xoPreview", "xoParentBackGround",
                "xoNoFocusRect", "xoToolbarBK", "xoToolbarButton", "xoMDIChildBorder", "xoMenuBG",
                "xoCaptionButtonHint", "xoFormScrollbar"})
          .Strings("Skin3rd", &TSkinData::GetSkin3rd, &TSkinData::SetSkin3rd)
          .Prop("SkinFile", &TSkinData::GetSkinFile, &TSkinData::SetSkinFile)
          .Prop("SkinStore", &TSkinData::GetSkinStore, &TSkinData::SetSkinStore)
          .Enum("SkinFormtype", &TSkinData::GetSkinFormtype, &TSkinData::SetSkinFormtype,
                {"sfMainform", "sfOnlyThisForm", "sfDialog", "sfDLL"})
          .Prop("Version", &TSkinData::GetVersion, &TSkinData::SetVersion)
          .Prop("MenuUpdate", &TSkinData::GetMenuUpdate, &TSkinData::SetMenuUpdate)
          .Prop("MenuMerge", &TSkinData::GetMenuMerge, &TSkinData::SetMenuMerge)
          .Binary("SkinStream", &TSkinData::WriteSkinStream, &TSkinData::ReadSkinStream)
          .Event("OnFormSkin", &TSkinData::OnFormSkin)
          .Event("OnSkinChanged", &TSkinData::OnSkinChanged)
          .Event("OnSkinControl", &TSkinData::OnSkinControl)
          .Event("OnBeforeSkinForm", &TSkinData::OnBeforeSkinForm)
          .Event("OnAfterSkinForm", &TSkinData::OnAfterSkinForm)
          .Build();
  return info;
}

// SetOf(xcFastReport + 1) - 1 sets the 22 bits 0..21; clearing xcMenuItem and xcFastReport leaves
// 20 control kinds skinned by default.
TSkinData::TSkinData(TComponent* owner)
    : TComponent(owner),
      SkinControls(~(SetOf(xcMenuItem) | SetOf(xcFastReport)) & (SetOf(xcFastReport + 1) - 1)),
      Skin3rd(DefaultSkin3rd()),
      Buttons(std::make_unique<TDataSkinButton>()),
      Title(std::make_unique<TDataSkinTitle>()),
      AppIcon(std::make_unique<TBitmap>()),
      MenuImages(std::make_unique<TImageList>(nullptr)),
      HintWindow(std::make_unique<THintWindow>(nullptr)) {
  // The names follow the Borders index order: Left, Right, Top, Bottom.
  static const char* const borderNames[4] = {"Left", "Right", "Top", "Bottom"};
  for (int i = 0; i < 4; ++i) {
    Borders[i] = std::make_unique<TDataSkinBorder>();
    Borders[i]->Name = borderNames[i];
  }
  Buttons->Name = "Buttons";
  Title->Name = "Title";
  AppIcon->SetPixelFormat(TPixelFormat::pf24bit);
  // Four 16 x 16 glyphs of the caption menu, black on white.
  TBitmap glyphs;
  try {
    glyphs.LoadFromResourceName(GetModuleHandleW(nullptr), "VELLORAMENU");
    // White is the mask colour, so only the black glyph pixels are kept.
    MenuImages->AddMasked(glyphs, clWhite);
  } catch (const EInvalidGraphic&) {
    // A program built without its bitmaps draws caption menus without glyphs.
  }
}

TSkinData::~TSkinData() {
  // The manager is unregistered first so that it stops reaching this object; FaceBrush is deleted
  // here because it belongs to this object.
  BeginDestroy();
  if (TSkinManage* manager = SkinManager()) manager->UnregisterSkinData(this);
  if (HintWindow) HintWindow->ReleaseHint();
  if (FaceBrush) DeleteObject(FaceBrush);
}

// Shows a modal error box with an OK button.
void TSkinData::ReportProblem(const std::string& text) const { ShowMessageBox(text, "错误", MB_OK | MB_ICONERROR); }

std::vector<std::uint8_t> TSkinData::WriteSkinStream() const {
  // The const_cast lets this const writer call the stream's Size and Memory.
  auto& data = const_cast<TMemoryStream&>(SkinStreamData);
  // Example: a 1000-byte container gives a 1004-byte vector whose first four bytes hold 1000 in
  // machine byte order. An empty stream gives four zero bytes, which ReadSkinStream later treats
  // as keeping the skin.
  std::int32_t size = static_cast<std::int32_t>(data.Size());
  std::vector<std::uint8_t> out(4 + static_cast<std::size_t>(size));
  std::memcpy(out.data(), &size, 4);
  if (size > 0) std::memcpy(out.data() + 4, data.Memory(), static_cast<std::size_t>(size));
  return out;
}

void TSkinData::ReadSkinStream(const std::vector<std::uint8_t>& bytes) {
  std::int32_t size = 0;
  if (bytes.size() < 4) {
    ReportProblem("皮肤数据不完整，程序将以系统样式显示。");
    return;
  }
  std::memcpy(&size, bytes.data(), 4);
  if (size <= 0) return;
  // The 64-bit compare cannot overflow, and bytes.size() - 4 cannot underflow after the check
  // above. Example: a size of 1000 followed by only 900 bytes is reported, and SkinStreamData is
  // left untouched.
  if (static_cast<std::uint64_t>(size) > bytes.size() - 4) {
    ReportProblem("皮肤数据不完整，程序将以系统样式显示。");
    return;
  }
  SkinStreamData.Clear();
  SkinStreamData.Write(bytes.data() + 4, size);
  SkinStreamData.SetPosition(0);
  LoadSkin();
}

void TSkinData::SetSkinFile(const std::string& name) {
  skinFile_ = name;
  // While the definition is read, Loaded takes the file up (a stored skin read with it wins).
  fileWaits_ = IsLoading();
  if (fileWaits_) return;
  // NoSkin is set before the file is read, so a failed load leaves the skin marked absent. Refresh
  // runs whenever the file was read, whatever LoadSkin returned.
  NoSkin = true;
  if (LoadSkinFile()) Refresh();
}

bool TSkinData::LoadSkinFile() {
  TBytes bytes;
  // An empty name or an unreadable file leaves SkinStreamData as it was; an empty file clears it
  // and LoadSkin runs on nothing.
  if (skinFile_.empty() || !ReadFileBytes(skinFile_, bytes)) return false;
  SkinStreamData.Clear();
  if (!bytes.empty()) SkinStreamData.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  SkinStreamData.SetPosition(0);
  LoadSkin();
  return true;
}

bool TSkinData::LoadSkin() {
  // NoSkin is set only to true here, before anything is read, so every failure path leaves it
  // true.
  NoSkin = true;
  bool told = false;
  // The reader's own reports and the messages below share this once-only gate, so the first
  // problem is the only one shown.
  auto tell = [&](const std::string& text) {
    if (!told) ReportProblem(text);
    told = true;
  };
  try {
    TSkinReader reader;
    reader.OnReport = tell;
    SkinStreamData.SetPosition(0);
    // When the reader fails, false is returned with no message of its own; any report comes
    // through OnReport.
    if (!reader.Load(SkinStreamData)) return false;
    TMemoryStream entry;
    std::string name;
    TQuickIni ini;
    reader.FindEntry(".ini", entry, name);
    entry.SetPosition(0);
    ini.LoadFromStream(entry);
    ApplySkin(reader, ini);
  } catch (const std::exception& e) {
    NoSkin = true;
    tell(std::string("皮肤无法使用，程序将以系统样式显示。\r") + e.what());
    return false;
  }
  // Unreadable images still count as a successful load; they are listed, one per line, only if
  // nothing was reported before.
  if (!BadImages.empty()) {
    std::string names;
    for (const std::string& n : BadImages) names += "\r" + n;
    tell("皮肤中有图像无法读取，这些部分以系统样式显示：" + names);
  }
  return true;
}

void TSkinData::Loaded() {
  TComponent::Loaded();
  // A stored stream read with the definition wins over SkinFile, so the file is read only when the
  // stream stayed empty.
  if (fileWaits_ && SkinStreamData.Size() == 0) LoadSkinFile();
  fileWaits_ = false;
  // Without GetScrollBarInfo, scroll bar skinning is turned off.
  if (!OptionalUser32().GetScrollBarInfo) SkinControls &= ~SetOf(xcScrollbar);
  TSkinManage* manager = EnsureSkinManager();
  if (manager) manager->RegisterSkinData(this);
  // A non-main skin data enables the manager, raises its Started count, and skins its owning form
  // at once if active; it returns before hooking, menu bits and the icon.
  if (SkinFormtype != TSkinFormType::sfMainform) {
    if (!manager) return;
    manager->SetEnabled(true);
    manager->SetStarted(manager->Started() + 1);
    if (auto* form = dynamic_cast<TCustomForm*>(Owner()); form && active_) manager->SkinWindow(form->Handle());
    return;
  }
  if (manager) manager->InstallHook();
  if (active_) {
    // Active with no usable skin is turned off; otherwise the manager gets the same action
    // SetActive(true) requests.
    if (NoSkin) active_ = false;
    else if (manager) manager->SetAction(1, 250);
  }
  // Main menu and menu item skinning never stay on together: with the main menu skinned, menu
  // items are off; otherwise the system menu is off.
  if (SkinControls & SetOf(xcMainMenu)) SkinControls &= ~SetOf(xcMenuItem);
  else SkinControls &= ~SetOf(xcSystemMenu);
  LoadAppIcon();
}

void TSkinData::SetActive(bool value) {
  if (value == active_) return;
  active_ = value;
  // While loading, only the flag is stored; Loaded acts on it.
  if (IsLoading()) return;
  TSkinManage* manager = SkinManager();
  if (!manager) return;
  switch (SkinFormtype) {
    case TSkinFormType::sfMainform:
      // Turning on with no usable skin keeps the flag but asks nothing of the manager. Action 1
      // switches on, 2 switches off, and switching on sets Started to 1.
      if (value && NoSkin) return;
      manager->SetActionSkinData(this);
      manager->SetAction(value ? 1 : 2, 250);
      if (value) manager->SetStarted(1);
      break;
    case TSkinFormType::sfOnlyThisForm:
      manager->SetActionSkinData(this);
      if (!(value && NoSkin)) manager->SetAction(value ? 1 : 2, 250);
      break;
    // For sfDialog and sfDLL, only the flag changes.
    default:
      break;
  }
}

void TSkinData::Refresh() {
  if (IsLoading()) return;
  // With no manager yet, Loaded runs to create and register one.
  if (!SkinManager()) Loaded();
  TSkinManage* manager = SkinManager();
  if (!manager) return;
  manager->SetActionSkinData(this);
  manager->RefreshSkinData();
  // The repaint action 3 is requested only when Started is exactly 1.
  if (manager->Started() == 1) manager->SetAction(3, 250);
}

void TSkinData::DoFormSkin(HWND window, const std::string& className, bool& doSkin) {
  // A handler, when set, replaces the defaults below entirely.
  if (OnFormSkin) {
    OnFormSkin(this, className, doSkin);
    return;
  }
  // Month calendars are never skinned by default; classes starting with "Tfr" are skipped only
  // while xcFastReport is set.
  if (className == "SysMonthCal32") doSkin = false;
  else if ((SkinControls & SetOf(xcFastReport)) && className.compare(0, 3, "Tfr") == 0) doSkin = false;
}

void TSkinData::DoSkinChanged() {
  if (OnSkinChanged) OnSkinChanged(this);
}

namespace {

// Moved left and up as far as it must to lie in the work area of the window's
// monitor (without a window: of the monitor nearest its corner); one wider or
// taller than the area starts at its left or top.
void KeepInWorkArea(RECT& r, HWND window) {
  HMONITOR monitor = window ? MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)
                            : MonitorFromPoint(POINT{r.left, r.top}, MONITOR_DEFAULTTONEAREST);
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoW(monitor, &info)) return;
  const RECT& area = info.rcWork;
  // Example: work area 0..1920 and r from 1800 to 2000: max(min(0, -80), -1800) = -80 gives
  // 1720..1920. For r from 100 to 2100 (wider than the area), max(-180, -100) = -100 gives a start
  // at 0.
  OffsetRect(&r, std::max(std::min(0L, area.right - r.right), area.left - r.left),
             std::max(std::min(0L, area.bottom - r.bottom), area.top - r.top));
}

}  // namespace

void TSkinData::ShowHint(const RECT& rect, const std::string& text, HWND window) {
  // While a hint is shown, further calls are ignored until HideHint.
  if (!(Options & SetOf(xoCaptionButtonHint)) || HintShown) return;
  // The size is worked out at the origin, then moved to rect's top-left corner.
  RECT shown = HintWindow->CalcHintRect(kHintMaxWidth, text);
  OffsetRect(&shown, rect.left, rect.top);
  KeepInWorkArea(shown, window);
  HintWindow->ActivateHint(shown, text);
  HintShown = true;
}

void TSkinData::HideHint() {
  if (!HintShown) return;
  HintWindow->ReleaseHint();
  HintShown = false;
}

void TSkinData::LoadAppIcon() {
  HWND app = Application ? Application->Handle() : nullptr;
  if (!app) return;
  // The small icon is preferred, then the big one; with neither, the current AppIcon stays.
  auto icon = reinterpret_cast<HICON>(SendMessageW(app, WM_GETICON, ICON_SMALL, 0));
  if (!icon) icon = reinterpret_cast<HICON>(SendMessageW(app, WM_GETICON, ICON_BIG, 0));
  if (!icon) return;
  int w = GetSystemMetrics(SM_CXSMICON), h = GetSystemMetrics(SM_CYSMICON);
  // Only this copy at small-icon size is destroyed below; the icon from WM_GETICON is left alone.
  auto small = static_cast<HICON>(CopyImage(icon, IMAGE_ICON, w, h, LR_COPYFROMRESOURCE));
  if (!small) return;
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetPixelFormat(TPixelFormat::pf24bit);
  bitmap->SetSize(w, h);
  // The icon is drawn over fuchsia, which is then made the transparent colour, so the icon's own
  // transparent pixels stay see-through.
  bitmap->Canvas().Brush().SetColor(clFuchsia);
  bitmap->Canvas().FillRect(RECT{0, 0, w, h});
  DrawIconEx(bitmap->CanvasDC(), 0, 0, small, w, h, 0, nullptr, DI_NORMAL);
  DestroyIcon(small);
  bitmap->SetTransparentColor(clFuchsia);
  bitmap->SetTransparent(true);
  // AppIcon is replaced only after the bitmap is complete; every earlier failure keeps the
  // previous one.
  AppIcon = std::move(bitmap);
}

// Registers the class info built in StaticClass, which is marked creatable.
void RegisterSkinClasses() { RegisterComponentClass(TSkinData::StaticClass()); }
