// Loaders of outside text: the JSON helpers, the player's resources save record and the asset database.
// The first input byte picks the loader; the rest is the text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/json/Json.h"
#include "framework/services/UserData.h"

namespace {

using engine::AssetContext;
using engine::ordered_json;

// Aborting makes a broken rule end the process as a crash, so the fuzzer keeps the input that led
// to it.
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// Refused text is fine as long as a reason comes with it. Accepted text must survive a dump and a
// second parse in both the compact and the pretty form.
void FuzzJson(std::string_view text) {
    std::string error;
    auto value = engine::Json::Parse(text, &error);
    if (!value) {
        if (error.empty()) Fail("parse failure without a reason");
        return;
    }
    for (const std::string& dumped : {engine::Json::Compact(*value), engine::Json::Pretty(*value)}) {
        auto again = engine::Json::Parse(dumped);
        if (!again) Fail("dumped JSON does not parse");
        if (*again != *value) Fail("JSON changed across a dump");
    }
    // The results are dropped: the reads only have to survive whatever was parsed, which may be an
    // array or a bare number with no fields. "Value" is read as three types because a number like
    // 300 fits an int but not a uint8_t.
    engine::JsonProblems problems;
    engine::Json::Get<int>(*value, "Value", 0, &problems);
    engine::Json::Get<uint8_t>(*value, "Value", 0, &problems);
    engine::Json::Get<float>(*value, "Value", 0, &problems);
    engine::Json::Get<std::string>(*value, "Id", "", &problems);
    engine::Json::Get<bool>(*value, "On", false, &problems);
}

// The round trip is compared from the first written form, not from the input, whose spacing may
// differ from what ToJson writes.
void FuzzUserData(std::string_view text) {
    auto record = tamsel::UserData::FromJson(text);
    if (!record) return;
    const std::string written = record->ToJson();
    auto again = tamsel::UserData::FromJson(written);
    if (!again) Fail("a written UserData does not load");
    if (again->ToJson() != written) Fail("UserData changed across a save and load");
    // Whatever play adds to or takes from a record, what it writes reads back.
    std::vector<std::string> ids;
    // The IDs are copied first so that the loop below does not walk Resources while ChangeResource
    // works on the same record.
    for (const auto& r : again->Resources) ids.push_back(r.Id);
    // The sign follows the ID's length: "gem" (3) gains 1e300, "coin" (4) loses it. The amount is
    // huge but still a finite double.
    for (const auto& id : ids) again->ChangeResource(id, id.size() % 2 ? 1e300 : -1e300);
    if (!tamsel::UserData::FromJson(again->ToJson())) Fail("a changed UserData does not load");
}

// Toy records shaped like the game's configuration: shared references, "$type" fields, lists.
struct Shape {
    int Cells = 0;
    std::vector<int> Offsets;
    void FromJson(const ordered_json& json, AssetContext& context) {
        Cells = context.Field<int>(json, "Cells");
        // Taken as raw JSON so that one bad element does not cost the whole list: [1, 2.5, "x", 3]
        // keeps 1 and 3. Holds is asked before get, which would silently narrow an integer too big
        // for int.
        auto list = context.Field<ordered_json>(json, "Offsets", ordered_json::array());
        if (list.is_array())
            for (auto& v : list)
                if (v.is_number_integer() && engine::Json::Holds<int>(v)) Offsets.push_back(v.get<int>());
    }
    void Validate(AssetContext& context) const {
        if (Cells <= 0) context.Problem("Cells", "must be positive");
    }
};
struct Weapon {
    virtual ~Weapon() = default;
    virtual void FromJson(const ordered_json& json, AssetContext& context) = 0;
};
struct Laser : Weapon {
    double Width = 0;
    void FromJson(const ordered_json& json, AssetContext& context) override {
        Width = context.Field<double>(json, "Width");
    }
};
// Parts may hold further Bombs, so the text decides how deep the loader nests.
struct Bomb : Weapon {
    std::shared_ptr<Shape> Blast;
    std::vector<std::shared_ptr<Weapon>> Parts;
    void FromJson(const ordered_json& json, AssetContext& context) override {
        Blast = context.Reference<Shape>(json, "Blast");
        Parts = context.PolymorphicList<Weapon>(json, "Parts");
    }
};
struct Block {
    std::string Name;
    std::shared_ptr<Shape> Shape_;
    std::vector<std::shared_ptr<Shape>> Extra;
    std::shared_ptr<Weapon> Arm;
    std::weak_ptr<Block> Next;  // may point back: weak, so cycles do not keep the records alive
    void FromJson(const ordered_json& json, AssetContext& context) {
        Name = context.Field<std::string>(json, "Name");
        Shape_ = context.Reference<Shape>(json, "Shape");
        Extra = context.References<Shape>(json, "Extra");
        Arm = context.Polymorphic<Weapon>(json, "Arm");
        // The shared pointer returned here is gone after this statement, so Next expires unless
        // something else owns that record.
        Next = context.Reference<Block>(json, "Next");
    }
};

void FuzzAssets(std::string_view text) {
    // The fuzzer calls in many times per process; the static makes the registration happen once.
    static const bool registered = [] {
        engine::AssetDatabase::RegisterType<Weapon, Laser>("Laser");
        engine::AssetDatabase::RegisterType<Weapon, Bomb>("Bomb");
        return true;
    }();
    (void)registered;
    // Files are separated by NUL bytes: a.json, b.json, s/c.json, s/d.json.
    static const char* const names[] = {"a.json", "b.json", "s/c.json", "s/d.json"};
    std::map<std::string, std::string> files;
    // "A", NUL, NUL, "C" gives a.json "A", an empty b.json and s/c.json "C", with s/d.json absent.
    // A trailing NUL adds no empty file, and text after a fourth NUL is ignored.
    for (size_t i = 0; i < 4 && !text.empty(); ++i) {
        size_t end = text.find('\0');
        files[names[i]] = std::string(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    engine::AssetDatabase db([&files](const std::string& file) -> std::optional<std::string> {
        auto it = files.find(file);
        if (it == files.end()) return std::nullopt;
        return it->second;
    });
    auto a = db.Load<Block>("a");
    if (a && db.Load<Block>("a") != a) Fail("one path gave two instances");
    // Loaded directly as well, so both files are read even when nothing in a.json leads to them.
    db.Load<Shape>("s/c");
    db.Load<Weapon>("s/d");
    for (const auto& line : db.Problems())
        if (line.empty()) Fail("empty problem line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The digits make handy seeds: '0' is 48 and picks the JSON helpers, '1' the save record, '2'
    // the assets.
    switch (data[0] % 3) {
        case 0:
            FuzzJson(text);
            break;
        case 1:
            FuzzUserData(text);
            break;
        default:
            FuzzAssets(text);
            break;
    }
    return 0;
}
