// The main of every test program with forms: one Qt application on the
// offscreen platform, keeping its settings (such as the file dialog's last
// folder) apart from the person's own, and a script host that expects no interaction at all
// for tests that install none of their own.
#include "windowing/TApplication.h"
#include "windowing/testing/ScriptHost.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStandardPaths>
#include <QtGlobal>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    Windowing::Application.Initialize(argc, argv);
    int result = 0;
    {
        Windowing::Testing::ScriptHost nothingExpected;
        result = RUN_ALL_TESTS();
    }
    Windowing::Application.Finalize();
    return result;
}
