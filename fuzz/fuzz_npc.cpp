// The ".npc" reader on any bytes; a manuscript that reads is searched in
// full and written out again.

#include "FuzzInput.h"

#include "basic/BinFile.h"
#include "rpgsystem/chat/ChatManuscript.h"
#include "rpgsystem/chat/ChatNode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RpgSystem::CChatManuscript manuscript;
    {
        Basic::CBinFile file(Fuzz::WriteInput(data, size), "rb");
        if (!manuscript.ReadFromFile(file))
            return 0;
    }
    if (RpgSystem::AChatNode* root = manuscript.GetRootNode())
        root->FindNode(manuscript.NextNodeId());
    Basic::CBinFile out("/dev/null", "wb");
    manuscript.WriteToFile(out);
    out.Close();
    return 0;
}
