// The controls of the "Current Node" pages, their fill and their handlers.
#include "manuscript_editor/ChatMain.h"

void TForm1::CreateNodePages() {}

void TForm1::BindNodePageHandlers() {}

void TForm1::ShowCurrentNode() {}
