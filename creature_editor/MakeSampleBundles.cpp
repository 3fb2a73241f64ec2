// Writes the sample item bundle and effect bundle, which the creature
// editor's item and effect choosers read. The system has no writer for these
// files, so their bytes are laid out by the tests' byte images of the stored
// records. From the top of the repository, after a build:
//
//     build/creature_editor/make_sample_bundles samples/starter-items.yib samples/starter-effects.yeb

#include "support/EffectImages.h"
#include "support/ItemImages.h"

#include <cstdio>
#include <string>

namespace {

constexpr int ItemBundleVersion = 3;
constexpr int ItemVersion = 10;
constexpr int EffectBundleVersion = 1;
constexpr int EffectVersion = 12;

struct SampleItem {
    const char* name;
    int mainCategory;
    int subCategory;
    int level;
};

// Main categories: 0 general, 1 weapons, 2 shields, 3 armor, 4 helms,
// 5 gloves, 6 boots, 7 rings, 8 neck items, 9 food, 10 scrolls, 12 ammo,
// 13 light; the sub category counts within its main category.
const SampleItem Items[] = {
    {"Silver Nugget", 0, 0, 5},       {"Iron Ore", 0, 1, 1},         {"Broken Bottle", 0, 2, 0},
    {"Rusty Dagger", 1, 0, 1},        {"Oak Club", 1, 1, 2},         {"War Hammer", 1, 2, 18},
    {"Boar Spear", 1, 3, 6},          {"Short Sword", 1, 4, 8},      {"Hunting Bow", 1, 9, 4},
    {"Heavy Crossbow", 1, 11, 22},    {"Buckler", 2, 0, 3},          {"Tower Shield", 2, 1, 20},
    {"Linen Shirt", 3, 0, 0},         {"Leather Vest", 3, 1, 5},     {"Chain Mail", 3, 2, 15},
    {"Iron Helm", 4, 0, 10},          {"Wool Gloves", 5, 0, 2},      {"Riding Boots", 6, 0, 4},
    {"Copper Ring", 7, 0, 3},         {"Bone Amulet", 8, 0, 7},      {"Bread", 9, 0, 0},
    {"Healing Potion", 9, 1, 5},      {"Nightshade", 9, 2, 9},       {"Scroll of Tracking", 10, 0, 12},
    {"Arrows", 12, 0, 1},             {"Bolts", 12, 1, 1},           {"Torch", 13, 0, 0},
};

struct SampleEffect {
    const char* name;
    int alignment;  // 0 offensive, 1 defensive, 2 neutral, 3 other
    int color;      // 0 white, 1 red, 2 green, 3 blue, 4 yellow
    int type;       // the effect chooser's type list
    const char* description;
};

const SampleEffect Effects[] = {
    {"Minor Heal", 1, 0, 1, "Heals a little"},
    {"Greater Heal", 1, 0, 1, "Heals a lot"},
    {"Firebolt", 0, 1, 2, "Burns the target"},
    {"Venom Spit", 0, 2, 4, "Poisons the target"},
    {"Antidote", 1, 2, 3, "Cures poison"},
    {"Frost Touch", 0, 3, 19, "Slows the target's attacks"},
    {"Haste", 1, 4, 18, "Quickens the caster's attacks"},
    {"Stone Skin", 1, 4, 7, "Raises armor"},
    {"Curse of Frailty", 0, 1, 8, "Lowers armor"},
    {"Glow", 2, 0, 9, "Lights the area"},
    {"Recall", 3, 3, 12, "Teleports the caster home"},
    {"Summon Wolf", 3, 2, 11, "Calls a wolf to fight"},
};

std::string ItemBundle()
{
    TestSupport::ByteBuilder bytes;
    bytes.i32(ItemBundleVersion).i32(static_cast<std::int32_t>(std::size(Items)));
    for (const SampleItem& sample : Items) {
        ItemImages::StoredItem item;
        item.name = item.secondName = sample.name;
        item.mainCategory = sample.mainCategory;
        item.subCategory = sample.subCategory;
        item.level = static_cast<std::uint8_t>(sample.level);
        item.text1 = item.text2 = item.string1 = item.string2 = "";
        item.recepies1.clear();
        item.recepies2.clear();
        ItemImages::AppendItem(bytes, ItemVersion, item);
    }
    return bytes.i32(0).i32(0).bytes();  // no item families, no shops
}

std::string EffectBundle()
{
    TestSupport::ByteBuilder bytes;
    bytes.i32(EffectBundleVersion).i32(static_cast<std::int32_t>(std::size(Effects)));
    for (const SampleEffect& sample : Effects) {
        EffectImages::StoredEffect effect;
        effect.name = effect.secondName = sample.name;
        effect.alignment = sample.alignment;
        effect.color = sample.color;
        effect.type = sample.type;
        effect.text = "";
        effect.string = sample.description;
        EffectImages::AppendEffect(bytes, EffectVersion, effect);
    }
    return bytes.bytes();
}

bool WriteFile(const char* path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s items.yib effects.yeb\n", argv[0]);
        return 2;
    }
    if (!WriteFile(argv[1], ItemBundle()) || !WriteFile(argv[2], EffectBundle())) {
        std::fprintf(stderr, "cannot write the sample bundles\n");
        return 1;
    }
    return 0;
}
