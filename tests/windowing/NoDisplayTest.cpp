// A program started where no display can be reached says so in one line,
// with how to run it under a virtual display, and ends with an error.
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

struct NoDisplayCase {
    const char* where;
    const char* display;  // nullptr: not set
};

class NoDisplay : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplay, TheProgramSaysSoInOneLineAndFails)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    if (GetParam().display)
        environment.insert("DISPLAY", GetParam().display);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(EDITOR_PROGRAM, {});
    ASSERT_TRUE(program.waitForFinished(20000));
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), EXIT_FAILURE);
    EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
    EXPECT_TRUE(said.contains("no display")) << said.toStdString();
    EXPECT_TRUE(said.contains("xvfb-run " EDITOR_PROGRAM)) << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Start, NoDisplay,
                         ::testing::Values(NoDisplayCase{"none named", nullptr},
                                           NoDisplayCase{"one that is not there", ":1999"}));

}  // namespace
