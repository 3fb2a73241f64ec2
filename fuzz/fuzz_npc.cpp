// The ".npc" reader on any bytes; a manuscript that reads is searched in
// full, saved, read back and saved again, to the same bytes but for the
// counter.

#include "FuzzInput.h"
#include "RoundTrip.h"

#include "basic/BinFile.h"
#include "rpgsystem/chat/ChatManuscript.h"
#include "rpgsystem/chat/ChatNode.h"

namespace {

// Every load numbers its nodes from the counter stored after the name, so
// each load and save moves the stored counter on.
constexpr std::size_t CounterOffset = 4 + Basic::CBinFile::NameWidth;
constexpr std::size_t CounterBytes = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RpgSystem::CChatManuscript manuscript;
    if (manuscript.LoadFile(Fuzz::WriteInput(data, size)) != Basic::EFileResult::Done)
        return 0;
    if (RpgSystem::AChatNode* root = manuscript.GetRootNode())
        root->FindNode(manuscript.NextNodeId());
    auto [first, second] = Fuzz::SaveReadSave(manuscript);
    Fuzz::Require(first.size() == second.size() && first.size() >= CounterOffset + CounterBytes);
    first.replace(CounterOffset, CounterBytes, CounterBytes, '\0');
    second.replace(CounterOffset, CounterBytes, CounterBytes, '\0');
    Fuzz::Require(first == second);
    return 0;
}
