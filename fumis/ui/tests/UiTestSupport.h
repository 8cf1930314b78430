#pragma once

// What the widget tests share: the application object, scripted answers for every modal
// interaction, a help that records what it was asked, a small input window, and a main
// window fixture with a program folder of its own.

#include "ui/ErrorForm.h"
#include "ui/FUMIS4.h"
#include "ui/GetInput.h"
#include "ui/InputForm.h"
#include "ui/InputWindowRegistry.h"
#include "ui/MetInputForm.h"
#include "ui/ModalInteractions.h"
#include "ui/ProgramContext.h"
#include "ui/ProgramCore.h"
#include "ui/RecInputForm.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace fumis::ui::testing {

inline void EnsureApplication()
{
    if (QApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "fumis_ui_tests";
        static char* argv[] = { name, nullptr };
        new QApplication(argc, argv); // lives for the whole test program
    }
}

// Answers every modal interaction from a script. Error boxes are recorded and closed with OK
// unless a test queues another action for the next dialog.
class ScriptedInteractions final : public ModalInteractions {
public:
    std::vector<QString> errorMessages;
    std::vector<QString> questions;
    std::vector<FileDialogRequest> fileRequests;
    std::deque<std::function<void(QDialog&)>> dialogActions;
    std::deque<Answer> answers;
    std::deque<QString> chosenFiles; // an empty name cancels the dialog
    std::function<bool(QPrinter&)> printerChoice = [](QPrinter&) { return false; };

    void ExecModal(QDialog& dialog) override
    {
        if (auto* error = qobject_cast<ErrorForm*>(&dialog)) {
            errorMessages.push_back(error->Message());
        }
        if (!dialogActions.empty()) {
            auto action = std::move(dialogActions.front());
            dialogActions.pop_front();
            action(dialog);
            return;
        }
        if (auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OKButton"))) {
            ok->click();
        }
    }
    Answer AskYesNo(QWidget*, const QString& question) override { return Next(question); }
    Answer AskYesNoCancel(QWidget*, const QString& question) override { return Next(question); }
    std::optional<QString> ChooseFileToOpen(QWidget*, const FileDialogRequest& request) override
    {
        return NextFile(request);
    }
    std::optional<QString> ChooseFileToSave(QWidget*, const FileDialogRequest& request) override
    {
        return NextFile(request);
    }
    bool ChoosePrinter(QWidget*, QPrinter& printer) override { return printerChoice(printer); }

    static std::function<void(QDialog&)> Click(const char* buttonName)
    {
        return [buttonName](QDialog& dialog) {
            QPushButton* button = dialog.findChild<QPushButton*>(QString::fromLatin1(buttonName));
            ASSERT_NE(button, nullptr) << buttonName;
            button->click();
        };
    }

private:
    Answer Next(const QString& question)
    {
        questions.push_back(question);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << question.toStdString();
            return Answer::Cancel;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<QString> NextFile(const FileDialogRequest& request)
    {
        fileRequests.push_back(request);
        if (chosenFiles.empty()) {
            ADD_FAILURE() << "unexpected file dialog: " << request.caption.toStdString();
            return std::nullopt;
        }
        const QString chosen = chosenFiles.front();
        chosenFiles.pop_front();
        if (chosen.isEmpty()) {
            return std::nullopt;
        }
        return chosen;
    }
};

class RecordingHelp final : public HelpRequests {
public:
    std::vector<int> topics; // -1 the default topic, -2 the contents
    void ShowTopic(int contextNumber) override { topics.push_back(contextNumber); }
    void ShowDefaultTopic() override { topics.push_back(-1); }
    void ShowContents() override { topics.push_back(-2); }
};

// A minimal input window with a Run button, standing in for the real ones in frame tests.
class SampleInputForm final : public InputForm {
public:
    SampleInputForm(ProgramContext& context, Flag ScenarioRecord::*loadedFlag, int& refreshCount)
        : InputForm(context, {}, { "SampleInputForm", "Sample", 2000, 1000, 1, loadedFlag })
        , refreshCount_(refreshCount)
    {
        AddRunButton(100, 100, 1200, 390);
        record_.*loadedFlag = kTrue;
    }
    bool Refresh() override
    {
        ++refreshCount_;
        return true;
    }
    bool RunButtonShown() const { return RunButtonVisible(); }

protected:
    void StoreOnUnload() override { }

private:
    int& refreshCount_;
};

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest()
    {
        EnsureApplication();
        core.loadFuelModelTable
            = [](ScenarioRecord&, const std::filesystem::path&) { return FuelModelTableLoad {}; };
    }

    // Loads the main window, with the calculation-type and weather windows registered.
    FUMIS4& LoadMainWindow()
    {
        window = std::make_unique<FUMIS4>(context, core);
        window->RegisterInputWindow(InputWindow::CalculationType, [this](ProgramContext&) {
            return new SampleInputForm(context, &ScenarioRecord::GetInputLoaded, refreshes);
        });
        window->RegisterInputWindow(InputWindow::Met, [this](ProgramContext&) {
            return new SampleInputForm(context, &ScenarioRecord::MetFormLoaded, refreshes);
        });
        EXPECT_TRUE(window->Load());
        window->show();
        return *window;
    }

    // The main window with the real windows that start runs (calculation type, weather and
    // receptors), as the program has them.
    FUMIS4& LoadProgram()
    {
        LoadMainWindow();
        window->RegisterInputWindow(InputWindow::CalculationType, [this](ProgramContext& shared) {
            return new GetInput(shared, InputWindowHostOf(*window));
        });
        window->RegisterInputWindow(InputWindow::Met, [this](ProgramContext& shared) {
            return new MetInputForm(shared, InputWindowHostOf(*window));
        });
        window->RegisterInputWindow(InputWindow::Receptor, [this](ProgramContext& shared) {
            return new RecInputForm(shared, InputWindowHostOf(*window));
        });
        return *window;
    }

    bool Enabled(const char* name) const
    {
        auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return action != nullptr && action->isEnabled();
    }

    void Trigger(const char* name)
    {
        auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }

    std::filesystem::path Folder() const { return folder.path().toStdString(); }

    QTemporaryDir folder;
    ScenarioRecord record;
    ScriptedInteractions modal;
    RecordingHelp help;
    ProgramContext context { record, modal, help, folder.path().toStdString() };
    ProgramCore core;
    std::unique_ptr<FUMIS4> window;
    int refreshes = 0;
};

} // namespace fumis::ui::testing
