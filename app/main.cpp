// The program: sets up the application and opens the title window. The game keeps its files
// in the working directory.

#include <QApplication>

#include "app/display_failure.h"
#include "app/game.h"
#include "common/ui/app.h"

int main(int argc, char** argv) {
  if (!dorimba::ui::requireXDisplay(argc, argv)) return 1;
  QApplication app(argc, argv);
  dorimba::ui::applicationMade();
  dorimba::ui::setUpApplication(app);
  dorimba::ui::Game game(dorimba::DataFolder("."));
  game.start();
  return app.exec();
}
