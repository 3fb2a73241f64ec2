#pragma once

#include "OwnerForm.h"
#include "TestDialog.h"

#include "windowing/testing/ScriptedTest.h"

// The global instances of the test program's forms.
inline OwnerForm* Owner = nullptr;
inline TestDialog* Dialog = nullptr;

// The owner form as the main form and the test dialog, made the way a
// program makes its forms.
class ProgramTest : public Windowing::Testing::ScriptedTest {
protected:
    void SetUp() override
    {
        Windowing::Application.CreateForm(Owner);
        Windowing::Application.CreateForm(Dialog);
        Owner->dialog = Dialog;
    }
};
