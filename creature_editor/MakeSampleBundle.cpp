// Writes the sample monster bundle with the bundle's own writer. From the top
// of the repository, after a build:
//
//     build/creature_editor/make_sample_bundle samples/bestiary.ymb

#include "basic/FileSystem.h"
#include "rpgsystem/MonsterTypeBundle.h"
#include "rpgsystem/Names.h"

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using RpgSystem::CMonsterFamily;
using RpgSystem::CMonsterType;
using RpgSystem::CopyName;

// Creature types, as the editor's type list numbers them.
enum Kind { Human = 1, Humanoid = 4, Darkling = 5, Animal = 7, Insect = 8, Undead = 9, Dragon = 10, Plant = 12 };
// These are bit numbers, not masks: MakeMonster shifts 1u by each one, so Flying sets bit 16, the
// same bit HtmlSummary tests as FlyingFlag.
enum Flag { Determined = 0, Social = 1, MagicUser = 2, Slayer = 4, Flying = 16, Ethereal = 17, Npc = 18, UsesShield = 19 };

struct SSample {
    const char* dataName;
    const char* displayName;
    int level;
    int kind;
    int sprite;
    // Bit numbers from Flag, each ORed into Flags.
    std::initializer_list<int> flags;
    std::initializer_list<const char*> primaryItems;
    std::initializer_list<const char*> secondaryItems;
    std::initializer_list<const char*> spells;
    std::initializer_list<const char*> idleChat;
    std::initializer_list<const char*> combatChat;
    std::initializer_list<const char*> deathChat;
    const char* notes;
};

// In data name order, as the editor's name sort writes them.
const SSample Samples[] = {
    {"Ancient_Wyrm", "Ancient Wyrm", 120, Dragon, 410, {Determined, Flying, Slayer},
     {"wyrm_scale", "dragon_heart"}, {"gold_crown"}, {"fire_breath", "terror"},
     {"The ground trembles."}, {"BURN!", "You dare?"}, {"The wyrm falls with a roar."},
     "Final boss of the northern peaks. Never place below level 100."},
    {"forest_spider", "Forest Spider", 8, Insect, 120, {}, {"spider_silk"}, {}, {"poison_bite"},
     {}, {"Hssss!"}, {}, "Nests in groups of three."},
    {"goblin_scout", "Goblin Scout", 12, Humanoid, 201, {Social, UsesShield}, {"rusty_dagger", "bread", "torch"},
     {"copper_ring"}, {}, {"Shiny things...", "Where boss?"}, {"Intruder!"}, {"Boss will... get you..."},
     "Runs to the nearest goblin camp when hurt."},
    {"grave_ghost", "Restless Ghost", 45, Undead, 333, {Flying, Ethereal, MagicUser}, {"ectoplasm"}, {},
     {"chill_touch", "fear"}, {"Ooooh..."}, {}, {"Free... at last."}, "Only hit by blessed weapons."},
    {"hill_giant", "Hill Giant", 70, Humanoid, 380, {Determined}, {"giant_club"}, {"boulder", "sack_of_coins"},
     {}, {"Hungry..."}, {"SMASH!"}, {}, ""},
    {"innkeeper_mara", "Mara the Innkeeper", 30, Human, 15, {Npc}, {}, {}, {}, {"Welcome, traveller!"}, {}, {},
     "Chat manuscript innkeeper_mara; never hostile."},
    {"mire_shambler", "Mire Shambler", 25, Plant, 260, {}, {"swamp_root", "herb_bundle"}, {}, {"entangle"},
     {}, {}, {"*squelch*"}, "Slow, tough, regenerates in water."},
    {"plague_rat", "Plague Rat", 3, Animal, 101, {Social}, {"rat_tail"}, {}, {}, {"Squeak."}, {}, {}, ""},
    {"shade_stalker", "Shade Stalker", 88, Darkling, 355, {Slayer, Ethereal}, {"shadow_essence"},
     {"night_blade"}, {"blink", "darkness"}, {}, {"Your light fades."}, {"..."}, "Causes darkness around it."},
    {"wolf", "Grey Wolf", 18, Animal, 110, {Social}, {"wolf_pelt", "raw_meat"}, {}, {}, {}, {"Grrr!"}, {}, ""},
};

// One string per literal, in order; an empty list gives an empty vector.
std::vector<Basic::CCharString> Texts(std::initializer_list<const char*> texts)
{
    return std::vector<Basic::CCharString>(texts.begin(), texts.end());
}

// Values that grow with the level like a family's curve.
void SetCombatValues(CMonsterType& monster, int level)
{
    // The values grow linearly with the level and are then scaled by (100 + level) / 100. For
    // level 8 the factor is 1.08, Stats[0] = (2 × 8 + 10) × 1.08 = 28.08 and MaxHP = (64 + 20) ×
    // 1.08 = 90.72.
    const float growth = (100.0f + static_cast<float>(level)) * 0.01f;
    const float base[CMonsterType::StatCount] = {10, 5, 1.25f, 2.5f, 5, 2, 2, 2, 2, 2, 0.5f};
    const float perLevel[CMonsterType::StatCount] = {2, 2, 0.275f, 0.6875f, 1.5f, 1, 1, 1, 1, 1, 0.1f};
    for (int i = 0; i < CMonsterType::StatCount; ++i)
        monster.Stats[i] = (perLevel[i] * static_cast<float>(level) + base[i]) * growth;
    monster.MaxHP = (8.0f * static_cast<float>(level) + 20.0f) * growth;
    // For example, level 12 gives 50 + 360 = 410 experience.
    monster.Experience = 50 + 30 * level;
}

std::unique_ptr<CMonsterType> MakeMonster(const SSample& sample)
{
    auto monster = std::make_unique<CMonsterType>();
    CopyName(monster->DataName, sample.dataName);
    CopyName(monster->DisplayName, sample.displayName);
    // Every sample level, up to 120, fits the byte.
    monster->Level = static_cast<std::uint8_t>(sample.level);
    monster->CreatureType = static_cast<std::uint8_t>(sample.kind);
    monster->Sprite = static_cast<std::uint16_t>(sample.sprite);
    monster->MoveSprite = static_cast<std::uint16_t>(sample.sprite + 1);
    monster->AttackSprite = static_cast<std::uint16_t>(sample.sprite + 2);
    // The product is cut to its low byte: sprite 410 gives 2870, which is stored as 2870 − 11 ×
    // 256 = 54.
    monster->SpriteColor[0] = static_cast<std::uint8_t>(sample.sprite * 7);
    monster->SpriteColor[1] = static_cast<std::uint8_t>(sample.level * 2);
    // The largest kind, Dragon (10), gives 250, which still fits the byte.
    monster->SpriteColor[2] = static_cast<std::uint8_t>(sample.kind * 25);
    monster->SoulColor = static_cast<std::uint8_t>(sample.level % 6);
    monster->Gender = static_cast<std::uint8_t>(sample.level % 4);
    monster->Deity = static_cast<std::uint8_t>(sample.kind % 3);
    SetCombatValues(*monster, sample.level);
    for (int bit : sample.flags)
        monster->Flags |= 1u << bit;
    // Only the Human sample (the innkeeper) gets behaviour 0 and, below, a chat manuscript named
    // after its data name.
    monster->Behaviour = sample.kind == Human ? 0 : 1;
    // Level 120 gives a sight of 8 + 12 = 20.
    monster->Sight = static_cast<std::uint8_t>(8 + sample.level / 10);
    if (sample.kind == Human)
        CopyName(monster->ChatManuscript, sample.dataName);
    monster->AttackType = static_cast<std::uint8_t>(sample.level % 5);
    monster->AttackName = static_cast<std::uint8_t>(sample.sprite % 16);
    // Range steps up every 40 levels: 45 gives 2 and 120 gives 4.
    monster->AttackRange = static_cast<std::uint8_t>(1 + sample.level / 40);
    // Level 45 gives 0.095, which the HTML summary shows as 10%.
    monster->Critical = 0.05f + 0.001f * static_cast<float>(sample.level);
    // The first listed spell becomes the attack effect; samples without spells leave these fields
    // as the record has them.
    if (sample.spells.size() > 0) {
        monster->AttackEffect = *sample.spells.begin();
        monster->EffectChance = 10;
        monster->SpellDelay = 4;
    }
    // Index 0 always has a chance, index 1 needs level 20 and index 2 needs level 80. The goblin
    // (12) gets only 50% of up to 17 at index 0, while the wyrm (120) also gets 10% of up to 6 at
    // index 2.
    monster->CoinChance[0] = 50;
    monster->CoinMax[0] = 5 + sample.level;
    monster->CoinChance[1] = sample.level >= 20 ? 25 : 0;
    monster->CoinMax[1] = sample.level / 2;
    monster->CoinChance[2] = sample.level >= 80 ? 10 : 0;
    monster->CoinMax[2] = sample.level / 20;
    // A drop chance only when there is something to drop.
    monster->PrimaryItemChance = sample.primaryItems.size() ? 40 : 0;
    monster->PrimaryItemCount = 1;
    monster->SecondaryItemChance = sample.secondaryItems.size() ? 5 : 0;
    monster->SecondaryItemCount = 1;
    monster->PrimaryItems = Texts(sample.primaryItems);
    monster->SecondaryItems = Texts(sample.secondaryItems);
    monster->Spells = Texts(sample.spells);
    monster->IdleChat = Texts(sample.idleChat);
    monster->CombatChat = Texts(sample.combatChat);
    monster->DeathChat = Texts(sample.deathChat);
    monster->Notes = sample.notes;
    return monster;
}

// Scales the family's starting values by strength, so 1.0 keeps them and 1.5 raises each base and
// per-level value by half.
std::unique_ptr<CMonsterFamily> MakeFamily(const char* name, float strength, float expFactor, const char* notes)
{
    auto family = std::make_unique<CMonsterFamily>();
    CopyName(family->Name, name);
    for (int i = 0; i < CMonsterFamily::StatCount; ++i) {
        family->BaseValues[i] *= strength;
        family->PerLevelValues[i] *= strength;
    }
    family->ExpFactor = expFactor;
    family->Notes = notes;
    return family;
}

}  // namespace

int main(int argc, char** argv)
{
    // Exactly one argument, the output path, is accepted; anything else prints the usage and exits
    // with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.ymb\n", argv[0]);
        return 2;
    }
    RpgSystem::CMonsterTypeBundle bundle;
    for (const SSample& sample : Samples)
        bundle.AddMonsterType(MakeMonster(sample).release());
    bundle.AddFamily(MakeFamily("beasts", 1.0f, 1.0f, "Animals and insects: the default curve.").release());
    bundle.AddFamily(MakeFamily("bosses", 1.5f, 2.5f, "Unique monsters; half again as strong.").release());
    bundle.AddFamily(MakeFamily("undead", 1.2f, 1.3f, "Resist more, hit harder.").release());
    // The command line names the file in the file system's encoding.
    const std::optional<std::string> name = Basic::NameFromFileSystem(argv[1]);
    // A name that cannot be converted and a failed save both end with exit code 1.
    if (!name || bundle.SaveFile(name->c_str()) != Basic::EFileResult::Done) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
