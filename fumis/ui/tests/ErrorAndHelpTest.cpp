// The error box, the About box, context help by right mouse button and the help document.

#include "UiTestSupport.h"

#include "ui/ContextHelp.h"
#include "ui/HelpViewer.h"
#include "ui/frmAbout.h"

#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QRegularExpression>
#include <QTest>

namespace fumis::ui::testing {
namespace {

class ErrorBoxTest : public MainWindowTest { };

TEST_F(ErrorBoxTest, HelpButtonOpensTheTopicTheRecordNamesAndOkOpensNothing)
{
    record.HelpContextId = 100;
    modal.dialogActions.push_back(ScriptedInteractions::Click("Help"));
    ShowErrorBox(context, QStringLiteral("Loading is not a number"));
    ASSERT_EQ(modal.errorMessages.size(), 1U);
    EXPECT_EQ(modal.errorMessages[0], QStringLiteral("Loading is not a number"));
    EXPECT_EQ(help.topics, std::vector<int> { 100 });
    EXPECT_FALSE(IsSet(record.ErrorFormLoaded)) << "the box is unloaded when it closes";

    modal.dialogActions.push_back([this](QDialog& box) {
        EXPECT_TRUE(IsSet(record.ErrorFormLoaded));
        ScriptedInteractions::Click("OKButton")(box);
    });
    ShowErrorBox(context, QStringLiteral("Another"));
    EXPECT_EQ(help.topics, std::vector<int> { 100 });
}

TEST_F(ErrorBoxTest, RightButtonOpensTheTopicAndOtherButtonsDoNothing)
{
    LoadMainWindow();
    QWidget* background = window->findChild<QMdiArea*>()->viewport();
    QTest::mouseClick(background, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(background, Qt::MiddleButton, {}, QPoint(5, 5));
    EXPECT_TRUE(help.topics.empty());
    QTest::mouseClick(background, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(help.topics, std::vector<int> { help::kMainWindow });

    // A control with its own number wins over its window's number.
    QWidget form;
    auto* button = new QPushButton(QStringLiteral("Next"), &form);
    window->Help().Attach(form, 300);
    window->Help().Attach(*button, 311);
    help.topics.clear();
    QTest::mouseClick(button, Qt::RightButton);
    QTest::mouseClick(&form, Qt::RightButton, {}, QPoint(150, 150));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(help.topics, (std::vector<int> { 311, 300 }));
}

TEST_F(ErrorBoxTest, AboutBoxShowsTheVersionAndItsTovakButtonOpensTopic240)
{
    LoadMainWindow();
    modal.dialogActions.push_back([this](QDialog& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("About Fumis"));
        EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
            QStringLiteral("Version 4.1.0"));
        EXPECT_TRUE(box.findChild<QLabel*>(QStringLiteral("lblDescription"))
                        ->text()
                        .startsWith(QStringLiteral(
                            "Unified system of programs for determination of fuel "
                            "consumption, emission production, and smoke dispersion")));
        EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("lblWorkFolder"))->text(),
            QStringLiteral("Work files are kept in: %1")
                .arg(QString::fromStdString(context.places.work.string())));
        EXPECT_TRUE(IsSet(record.AboutLoaded));
        ScriptedInteractions::Click("btnTovak")(box);
        ScriptedInteractions::Click("cmdOK")(box);
    });
    Trigger("mnuAboutItem");
    EXPECT_EQ(help.topics, std::vector<int> { 240 });
    EXPECT_FALSE(IsSet(record.AboutLoaded));
    EXPECT_FALSE(frmAbout::SystemInformation().isEmpty());

    Trigger("mnuHelpItem");
    Trigger("mnuContentsItem");
    EXPECT_EQ(help.topics, (std::vector<int> { 240, -1, -2 }));
}

// Every context number the windows use, the About box's Tovak topic and the missing-file
// topic.
const int kContextNumbers[] = { 10, 40, 60, 70, 80, 90, 100, 101, 102, 103, 104, 105, 106, 107, 108,
    109, 110, 111, 205, 206, 207, 208, 209, 210, 211, 212, 213, 240, 241, 242, 250, 251, 252, 253,
    254, 255, 256, 257, 258, 259, 260, 261, 262, 270, 271, 272, 273, 274, 275, 276, 277, 278, 279,
    300, 301, 302, 303, 304, 305, 311, 400, 401, 402, 403, 404, 405, 406, 407, 999 };

TEST(HelpDocumentTest, HasATopicForEveryContextNumberAndContentsThatReachThemAll)
{
    const QString folder = QStringLiteral(FUMIS_PROGRAM_DIR "/help/");
    QFile document(folder + QStringLiteral("FUMIS4.html"));
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(document.readAll());
    QFile contentsFile(folder + QStringLiteral("contents.html"));
    ASSERT_TRUE(contentsFile.open(QIODevice::ReadOnly));
    const QString contents = QString::fromUtf8(contentsFile.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("id=\"overview\"")));
    for (const int number : kContextNumbers) {
        const QString anchor = HelpViewer::TopicAnchor(number);
        EXPECT_TRUE(html.contains(QStringLiteral("id=\"%1\"").arg(anchor))) << number;
        EXPECT_TRUE(contents.contains(QStringLiteral("FUMIS4.html#%1\"").arg(anchor))) << number;
    }
    EXPECT_TRUE(contents.contains(QStringLiteral("id=\"index\"")));
    // Every link of the contents and index leads to a topic that exists.
    const QRegularExpression link(QStringLiteral("href=\"FUMIS4\\.html#([^\"]+)\""));
    for (auto match = link.globalMatch(contents); match.hasNext();) {
        const QString target = match.next().captured(1);
        EXPECT_TRUE(html.contains(QStringLiteral("id=\"%1\"").arg(target))) << target.toStdString();
    }
}

TEST(HelpViewerTest, OpensTopicsDefaultAndContentsFromTheProgramFolder)
{
    EnsureApplication();
    HelpViewer viewer(FUMIS_PROGRAM_DIR);
    viewer.ShowTopic(300);
    EXPECT_EQ(viewer.CurrentPage(), QStringLiteral("FUMIS4.html#t300"));
    viewer.ShowTopic(0);
    EXPECT_EQ(viewer.CurrentPage(), QStringLiteral("FUMIS4.html#overview"));
    viewer.ShowContents();
    EXPECT_EQ(viewer.CurrentPage(), QStringLiteral("contents.html"));
    EXPECT_TRUE(viewer.isVisible());
}

TEST_F(ErrorBoxTest, MissingHelpFileIsReportedInTheErrorBox)
{
    HelpViewer viewer(Folder());
    ProgramContext withViewer { record, modal, viewer, Folder() };
    viewer.SetContext(&withViewer);
    viewer.ShowTopic(100);
    ASSERT_EQ(modal.errorMessages.size(), 1U);
    EXPECT_TRUE(modal.errorMessages[0].endsWith(QStringLiteral("is missing, please reinstall.")));
    EXPECT_TRUE(viewer.CurrentPage().isEmpty());
}

} // namespace
} // namespace fumis::ui::testing
