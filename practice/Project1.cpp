// Program entry: the application and its one main window. Whatever goes wrong
// here is shown before the program ends, never dropped.
#include "practice/main/Unit1.h"
#include "practice/main/running_copy.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // A second start in this session shows the running copy and ends.
  if (!ClaimRunningCopy()) return 0;
  return RunMainBlock([] {
    TApplication app;
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
    return app.ExitCode();
  });
}
