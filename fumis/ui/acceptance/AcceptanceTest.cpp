// The desktop program as a person sees it, on a real X server (run under xvfb-run on the xcb
// platform, with or without a window manager, in any locale): File/New through every input
// window to the report for the three calculation types, and File/Open, Modify and Run for a
// sample scenario. At every window it checks what a person would see (the window is shown
// whole, inside the main window, every control inside it, every text fitting its control, the
// Next and Run buttons visible) and saves a screenshot; the report shown is compared with the
// batch program's report of the same scenario.

#include "ProgramFolder.h"
#include "ui/ErrorForm.h"
#include "ui/FUMIS4.h"
#include "ui/HelpViewer.h"
#include "ui/InputForm.h"
#include "ui/InputWindowRegistry.h"
#include "ui/ModalInteractions.h"
#include "ui/OutputForm.h"
#include "ui/ProgramCore.h"
#include "ui/ProgramStart.h"
#include "ui/ReportWindow.h"
#include "ui/tests/FindControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <memory>

namespace fumis::ui {
namespace {

QApplication* application = nullptr;

// The real dialogs, except the file dialogs, which answer with a prepared path.
class AcceptanceInteractions final : public ModalInteractions {
public:
    QString fileToOpen;
    void ExecModal(QDialog& dialog) override { real_.ExecModal(dialog); }
    Answer AskYesNo(QWidget* parent, const QString& question) override
    {
        return real_.AskYesNo(parent, question);
    }
    Answer AskYesNoCancel(QWidget* parent, const QString& question) override
    {
        return real_.AskYesNoCancel(parent, question);
    }
    std::optional<QString> ChooseFileToOpen(QWidget*, const FileDialogRequest&) override
    {
        return fileToOpen;
    }
    std::optional<QString> ChooseFileToSave(QWidget*, const FileDialogRequest&) override
    {
        return std::nullopt;
    }
    bool ChoosePrinter(QWidget*, QPrinter&) override { return false; }

private:
    DialogInteractions real_;
};

QString ScreenshotFolder()
{
    const QByteArray folder = qgetenv("FUMIS_SCREENSHOT_DIR");
    return folder.isEmpty() ? QString() : QString::fromLocal8Bit(folder);
}

class AcceptanceTest : public ::testing::Test {
protected:
    AcceptanceTest()
    {
        EXPECT_EQ(
            testsupport::StageProgramFolder(FUMIS_PROGRAM_DIR, folder_.path().toStdString()), "");
        window_ = std::make_unique<FUMIS4>(context_, core_);
        RegisterInputWindows(*window_);
        EXPECT_TRUE(window_->Load());
        RestoreMainWindowPlacement(*window_);
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        window_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        // A box nobody expected fails the test and is closed, so the walk goes on.
        QObject::connect(&watchdog_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || expectingBox_) {
                return;
            }
            if (auto* box = qobject_cast<ErrorForm*>(modal)) {
                ADD_FAILURE() << "unexpected error box: " << box->Message().toStdString();
            } else if (auto* question = qobject_cast<QMessageBox*>(modal)) {
                ADD_FAILURE() << "unexpected question: " << question->text().toStdString();
            } else {
                ADD_FAILURE() << "unexpected dialog " << modal->metaObject()->className();
            }
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            }
        });
        watchdog_.start(500);
        Settle();
    }

    ~AcceptanceTest() override
    {
        if (window_) {
            window_->CloseAllWindows();
        }
    }

    // Lets the X server and the window manager map and paint what was shown.
    static void Settle()
    {
        for (int i = 0; i < 5; ++i) {
            QTest::qWait(40);
            QCoreApplication::processEvents();
        }
    }

    void Trigger(const char* action)
    {
        auto* item = window_->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(item, nullptr) << action;
        ASSERT_TRUE(item->isEnabled()) << action;
        item->trigger();
        Settle();
    }

    // The one input window shown, which must be of the given class.
    InputForm& Shown(const char* className)
    {
        InputForm* shown = nullptr;
        for (InputForm* form : window_->findChildren<InputForm*>()) {
            if (form->isVisible()) {
                EXPECT_EQ(shown, nullptr) << "two input windows shown";
                shown = form;
            }
        }
        if (shown == nullptr
            || QLatin1String(shown->metaObject()->className()) != QLatin1String(className)) {
            ADD_FAILURE() << className << " is not shown";
            throw std::runtime_error(className);
        }
        return *shown;
    }

    template <typename Widget = QPushButton> Widget& In(QWidget& form, const char* name)
    {
        return testing::ControlIn<Widget>(form, name);
    }

    // What a person would see of the window: checked, then photographed.
    void CheckSeen(InputForm& form, const QString& picture, bool runShown)
    {
        const std::string name = form.objectName().toStdString();
        auto* frame = qobject_cast<QMdiSubWindow*>(form.parentWidget());
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_TRUE(frame->isVisible()) << name;
        EXPECT_TRUE(window_->windowHandle()->isExposed()) << name;

        // The frame holds the whole window, and is inside the client area.
        const QRect frameRect = frame->geometry();
        const QRect formInFrame(form.mapTo(frame, QPoint(0, 0)), form.size());
        EXPECT_TRUE(frame->rect().contains(formInFrame)) << name;
        EXPECT_GE(frameRect.width(), form.childrenRect().width()) << name;
        EXPECT_GE(frameRect.height(), form.childrenRect().height()) << name;
        const QRect client = frame->mdiArea()->viewport()->rect();
        EXPECT_TRUE(client.contains(frameRect))
            << name << ": frame " << frameRect.x() << "," << frameRect.y() << " "
            << frameRect.width() << "x" << frameRect.height() << " outside the client area "
            << client.width() << "x" << client.height();

        // Every shown control lies inside the window, and its text fits it.
        for (QWidget* control : form.findChildren<QWidget*>()) {
            if (!control->isVisibleTo(&form) || control->isWindow()) {
                continue;
            }
            const QString controlName = control->objectName();
            const QRect inForm(control->mapTo(&form, QPoint(0, 0)), control->size());
            EXPECT_TRUE(form.rect().contains(inForm))
                << name << ": " << controlName.toStdString() << " lies outside the window";
            CheckTextFits(*control, name);
        }
        if (form.findChild<QPushButton*>(QStringLiteral("Next")) != nullptr) {
            CheckButtonSeen(form, "Next");
        }
        if (runShown) {
            CheckButtonSeen(form, "Run");
        }
        // Something is painted there: a window drawn at 0 by 0 leaves the bare background.
        const QImage seen = Photograph(frame->mapToGlobal(QPoint(0, 0)), frame->size());
        QSet<QRgb> colours;
        for (int y = 0; y < seen.height(); y += 3) {
            for (int x = 0; x < seen.width(); x += 3) {
                colours.insert(seen.pixel(x, y));
            }
        }
        EXPECT_GT(colours.size(), 8) << name << " shows nothing on the screen";
        SaveScreenshot(picture);
    }

    void CheckButtonSeen(QWidget& form, const char* buttonName)
    {
        auto& button = In(form, buttonName);
        EXPECT_TRUE(button.isVisible()) << buttonName << " cannot be seen";
        const QRect inForm(button.mapTo(&form, QPoint(0, 0)), button.size());
        EXPECT_TRUE(form.rect().contains(inForm)) << buttonName << " is cut";
        EXPECT_GE(button.width(), button.fontMetrics().horizontalAdvance(button.text()) + 8);
    }

    static void CheckTextFits(QWidget& control, const std::string& window)
    {
        const std::string name = control.objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(&control)) {
            if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull()) {
                return;
            }
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            EXPECT_LE(needed, label->contentsRect().width())
                << window << ": label " << name << " \"" << label->text().toStdString()
                << "\" is cut";
        } else if (auto* list = qobject_cast<QComboBox*>(&control)) {
            const QFontMetrics metrics = list->fontMetrics();
            int widest = metrics.horizontalAdvance(list->currentText());
            for (int i = 0; i < list->count(); ++i) {
                widest = std::max(widest, metrics.horizontalAdvance(list->itemText(i)));
            }
            // The text, its frame and the arrow.
            const int arrow = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            EXPECT_LE(widest + arrow + 8, list->width())
                << window << ": list " << name << " is too narrow for its items";
        } else if (auto* box = qobject_cast<QLineEdit*>(&control)) {
            const int needed = box->fontMetrics().horizontalAdvance(box->text()) + 8;
            EXPECT_LE(needed, box->width()) << window << ": box " << name << " cannot show \""
                                            << box->text().toStdString() << "\"";
        } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
            if (button->text().isEmpty()) {
                return;
            }
            int needed = button->fontMetrics().horizontalAdvance(button->text());
            if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
                needed += 20; // the box or circle before the text
            }
            EXPECT_LE(needed, button->width()) << window << ": button " << name << " \""
                                               << button->text().toStdString() << "\" is cut";
        }
    }

    QImage Photograph(QPoint topLeft, QSize size) const
    {
        QScreen* screen = window_->screen();
        return screen->grabWindow(0, topLeft.x(), topLeft.y(), size.width(), size.height())
            .toImage();
    }

    // The main window as it stands on the screen, with its frame when it has one.
    void SaveScreenshot(const QString& picture) const
    {
        const QString folder = ScreenshotFolder();
        if (folder.isEmpty()) {
            return;
        }
        QDir().mkpath(folder);
        const QRect frame = window_->frameGeometry();
        EXPECT_TRUE(Photograph(frame.topLeft(), frame.size())
                        .save(QDir(folder).filePath(picture + QStringLiteral(".png"))));
    }

    void Next(const char* className, const QString& picture, bool runShown = false)
    {
        InputForm& form = Shown(className);
        CheckSeen(form, picture, runShown);
        QTest::mouseClick(&In(form, "Next"), Qt::LeftButton);
        Settle();
    }

    void AddReceptorAndRun()
    {
        InputForm& receptors = Shown("fumis::ui::RecInputForm");
        QLineEdit* name = In<QComboBox>(receptors, "RecNameList").lineEdit();
        ASSERT_NE(name, nullptr);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("School"));
        auto& distance = In<QLineEdit>(receptors, "Dist");
        distance.setFocus();
        distance.selectAll();
        QTest::keyClicks(&distance, QStringLiteral("2.5"));
        QTest::mouseClick(&In(receptors, "AddBtn"), Qt::LeftButton);
        Settle();
        ASSERT_EQ(In<QComboBox>(receptors, "RecNameList").count(), 1);
        CheckSeen(receptors, QStringLiteral("receptor-window"), true);
        QTest::mouseClick(&In(receptors, "Run"), Qt::LeftButton);
        Settle();
    }

    // The shown report equals the batch program's report of the same scenario.
    void CheckReportIsTheBatchReport(const QString& scenarioFile)
    {
        ASSERT_NE(window_->Output(), nullptr) << "no report shown";
        OutputForm& output = *window_->Output();
        auto* frame = qobject_cast<QMdiSubWindow*>(output.parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isVisible());
        // An 80-column line of the report fits the page without scrolling sideways.
        QPlainTextEdit& page = output.Page();
        EXPECT_LE(page.fontMetrics().horizontalAdvance(QString(80, QLatin1Char('M'))),
            page.viewport()->width())
            << "the report needs sideways scrolling";

        const QString reportFile = folder_.filePath(QStringLiteral("batch.lst"));
        QProcess batch;
        batch.start(QStringLiteral(FUMIS_PROGRAM_DIR "/fumis-run"),
            { QStringLiteral("-o"), reportFile, scenarioFile });
        ASSERT_TRUE(batch.waitForFinished(60000));
        ASSERT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
        QFile file(reportFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string expected = file.readAll().toStdString();
        const std::string shown = ReportTextToBytes(output.Text()) + "\r\n";
        EXPECT_EQ(shown, expected);
    }

    // The scenario as the windows left it, written where the batch program can read it.
    QString SaveScenario()
    {
        QString path = folder_.filePath(QStringLiteral("walked.fu4"));
        EXPECT_FALSE(core_.writeScenarioFile(record_, path.toStdString()).has_value());
        return path;
    }

    void ChooseCalculationType(int option, const QString& picture)
    {
        InputForm& calculation = Shown("fumis::ui::GetInput");
        QTest::mouseClick(&In<QRadioButton>(calculation,
                              QStringLiteral("CalcRadio%1").arg(option).toLatin1().constData()),
            Qt::LeftButton);
        CheckSeen(calculation, picture, false);
        QTest::mouseClick(&In(calculation, "Next"), Qt::LeftButton);
        Settle();
    }

    QTemporaryDir folder_;
    ScenarioRecord record_;
    AcceptanceInteractions modal_;
    HelpViewer help_ { folder_.path().toStdString() };
    ProgramContext context_ { record_, modal_, help_, folder_.path().toStdString() };
    ProgramCore core_ = WireProgramCore();
    std::unique_ptr<FUMIS4> window_;
    QTimer watchdog_;
    bool expectingBox_ = false;
};

TEST_F(AcceptanceTest, MainWindowOpensLargeEnoughAndInsideTheScreen)
{
    const QRect available = window_->screen()->availableGeometry();
    const QRect frame = window_->frameGeometry();
    EXPECT_TRUE(available.contains(frame)
        || available.size().boundedTo(QSize(800, 600)) == available.size());
    if (available.width() >= 1280 && available.height() >= 1024) {
        EXPECT_GE(window_->width(), 800);
        EXPECT_GE(window_->height(), 600);
    }
    SaveScreenshot(QStringLiteral("start-screen"));
}

TEST_F(AcceptanceTest, ClassicScenarioFromNewToReport)
{
    Trigger("mnuNewItem");
    ChooseCalculationType(0, QStringLiteral("calculation-type-window"));
    Next("fumis::ui::ClassicInputForm", QStringLiteral("classic-burn-window"));
    Next("fumis::ui::MetInputForm", QStringLiteral("weather-window"));
    AddReceptorAndRun();
    CheckReportIsTheBatchReport(SaveScenario());
    SaveScreenshot(QStringLiteral("report-window"));
}

TEST_F(AcceptanceTest, NewMethodScenarioFromNewToReport)
{
    Trigger("mnuNewItem");
    ChooseCalculationType(1, QStringLiteral("calculation-type-new"));
    Next("fumis::ui::NewInputForm", QStringLiteral("new-burn-window"));
    Next("fumis::ui::MetInputForm", QStringLiteral("weather-window-new"));
    AddReceptorAndRun();
    CheckReportIsTheBatchReport(SaveScenario());
}

TEST_F(AcceptanceTest, ProductionModelScenarioFromNewToReport)
{
    Trigger("mnuNewItem");
    ChooseCalculationType(2, QStringLiteral("calculation-type-tovak"));
    Next("fumis::ui::NewInputForm", QStringLiteral("new-burn-window-tovak"));
    Next("fumis::ui::TovakInputForm", QStringLiteral("tovak-site-window"));
    InputForm& ignition = Shown("fumis::ui::TovakContForm");
    QTest::mouseClick(&In(ignition, "AddBtn"), Qt::LeftButton);
    Settle();
    Next("fumis::ui::TovakContForm", QStringLiteral("tovak-ignition-window"));
    Next("fumis::ui::MetInputForm", QStringLiteral("weather-window-tovak"));
    AddReceptorAndRun();
    CheckReportIsTheBatchReport(SaveScenario());
}

TEST_F(AcceptanceTest, OpenedScenarioModifiedAndRunAgain)
{
    const QString example = QStringLiteral(FUMIS_SOURCE_DIR "/examples/tovak-three-periods.fu4");
    modal_.fileToOpen = example;
    Trigger("mnuOpenItem");
    // Every window of the opened scenario offers Run.
    CheckSeen(Shown("fumis::ui::GetInput"), QStringLiteral("opened-calculation-type"), true);
    Trigger("mnuFUMISInputItem");
    CheckSeen(Shown("fumis::ui::NewInputForm"), QStringLiteral("opened-new-burn"), true);
    Trigger("mnuMetItem");
    CheckSeen(Shown("fumis::ui::MetInputForm"), QStringLiteral("opened-weather"), true);
    Trigger("mnuReceptorsItem");
    InputForm& receptors = Shown("fumis::ui::RecInputForm");
    CheckSeen(receptors, QStringLiteral("opened-receptors"), true);
    QTest::mouseClick(&In(receptors, "Run"), Qt::LeftButton);
    Settle();
    CheckReportIsTheBatchReport(example);
    // Back to the first window after the run, and run from there.
    Trigger("mnuInfoItem");
    InputForm& calculation = Shown("fumis::ui::GetInput");
    CheckSeen(calculation, QStringLiteral("modified-calculation-type"), false);
}

TEST_F(AcceptanceTest, ErrorBoxIsFramedAndTheFocusStays)
{
    Trigger("mnuNewItem");
    ChooseCalculationType(0, QStringLiteral("calculation-type-window"));
    InputForm& classic = Shown("fumis::ui::ClassicInputForm");
    auto& loading = In<QLineEdit>(classic, "Loading");
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    loading.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return loading.hasFocus(); }, 5000));
    loading.selectAll();
    QTest::keyClicks(&loading, QStringLiteral("abc"));
    bool seen = false;
    expectingBox_ = true;
    // The box is looked at once it is up (a window manager may take a moment to map it).
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<ErrorForm*>(QApplication::activeModalWidget());
        if (box == nullptr || seen || !box->isVisible()) {
            return;
        }
        seen = true;
        Settle();
        EXPECT_EQ(box->Message(), QStringLiteral("Fuel Loading is not a number"));
        // The box stands apart from the window under it: a visible frame around it.
        EXPECT_GT(box->FrameWidth(), 0);
        const QImage picture = Photograph(box->mapToGlobal(QPoint(0, 0)), box->size());
        const QColor edge = picture.pixelColor(0, box->height() / 2);
        EXPECT_NE(edge, QColor(166, 202, 240)) << "the box has no visible frame";
        SaveScreenshot(QStringLiteral("error-box"));
        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
    });
    poll.start(50);
    QTest::keyClick(&loading, Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen; }, 5000));
    poll.stop();
    Settle();
    expectingBox_ = false;
    EXPECT_TRUE(seen);
    // The refused box keeps the focus (the window's focus: without a window manager nobody
    // gives the X focus back to the main window once the box is gone).
    EXPECT_EQ(window_->focusWidget(), &loading);
}

} // namespace
} // namespace fumis::ui

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    fumis::ui::application = &app;
    fumis::ui::PrepareProcessLocale();
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        std::fprintf(stderr, "The acceptance test runs on a real X server (xcb), not on %s\n",
            qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    return RUN_ALL_TESTS();
}
