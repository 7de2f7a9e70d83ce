// The program: sets up the application, makes sure the files a first start reads are there,
// and opens the first window. The game keeps its files in the working directory.

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "common/data_folder.h"
#include "common/texts.h"
#include "common/ui/app.h"
#include "common/ui/qt_messages.h"
#include "common/ui/windows.h"

namespace {

// Stands in for the title window until it exists; closing it ends the program.
class FirstWindow final : public QWidget {
 public:
  FirstWindow() {
    setWindowTitle(dorimba::ui::qs(dorimba::text::programTitle));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(dorimba::ui::qs(dorimba::text::programTitle), this);
    label->setFont(dorimba::ui::gameFont(dorimba::ui::gothicFamily, 20, true));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    setFixedSize(320, 160);
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->accept();
    QCoreApplication::quit();
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  dorimba::ui::setUpApplication(app);

  dorimba::ui::QtMessages messages;
  if (const std::string error = dorimba::DataFolder(".").ensureStartingFiles(); !error.empty())
    messages.notice(error);

  auto* first = new FirstWindow;
  dorimba::ui::showThenUnload(first, nullptr);
  dorimba::ui::centreOnScreen(first);
  return app.exec();
}
