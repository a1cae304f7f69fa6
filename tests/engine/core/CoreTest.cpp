/*
 * Covers the engine's basic building blocks: rotations and bounds, seeded random numbers, weak
 * references, events, registries, text formatting and Unicode decoding. Most of it is plain calls
 * checked against tables or worked values. The parts about references, events and registries
 * concentrate on objects that are destroyed, added or removed while something still refers to them
 * or walks over them, and use Thing as the object that comes and goes.
 */
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Strings.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Thing : Tracked {
    int number = 0;
};

TEST(Math, AnglesTurnTheWayAPlayerExpects) {
    EXPECT_TRUE(IsNear(FromEuler({0, 90, 0}) * FORWARD, RIGHT));
    EXPECT_TRUE(IsNear(FromEuler({90, 0, 0}) * FORWARD, -UP));
    // Pitch 30 tips the view down by sin 30 = 0.5 and leaves cos 30 = sqrt(0.75) along the yawed
    // direction; the roll of 45 turns about that direction and doesn't change it.
    EXPECT_TRUE(IsNear(FromEuler({30, 90, 45}) * FORWARD, {std::sqrt(0.75f), -0.5f, 0}));
    // Pitch 90 is the pole where yaw and roll turn about the same axis, so the conversion back has
    // to settle on a roll of 0 there.
    for (const Vec3 angles : {Vec3(10, 20, 30), Vec3(-80, -170, 95), Vec3(90, 40, 0)}) {
        EXPECT_TRUE(IsNear(ToEuler(FromEuler(angles)), angles, 0.05f));
    }
    // Straight up and down are parallel to the usual up vector, so a plain cross product with it
    // would vanish.
    for (const Vec3 direction : {UP, -UP, -FORWARD, Normalized(Vec3(1, 2, -3))}) {
        EXPECT_TRUE(IsNear(LookRotation(direction) * FORWARD, direction));
    }
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Math, TurnedBoundsEncloseTheirCorners) {
    // The turn takes +X to -Z, so the center (1, 0, 0) becomes (0, 0, -1) before the move by 5,
    // and the X and Z extents change places.
    const Bounds turned = Bounds{{1, 0, 0}, {1, 2, 3}}.Transformed(Compose({0, 5, 0}, FromEuler({0, 90, 0})));
    EXPECT_TRUE(IsNear(turned.center, {0, 5, -1}));
    EXPECT_TRUE(IsNear(turned.extents, {3, 2, 1}));
}

TEST(Random, RepeatsForASeedAndFillsItsRange) {
    Random first(7);
    Random second(7);
    std::array<int, 3> counts{};
    for (int i = 0; i < 3000; ++i) {
        const int drawn = first.Range(-1, 2);
        ASSERT_EQ(drawn, second.Range(-1, 2));
        // The upper end is exclusive, so the draws are -1, 0 and 1. For other values at() throws
        // instead of writing outside the counts.
        ++counts.at(drawn + 1);
    }
    for (const int count : counts) EXPECT_NEAR(count, 1000, 100);
    EXPECT_NE(Random(7).Next(), Random(8).Next());
}

TEST(Ref, StaysEmptyWhenItsSlotIsReused) {
    auto thing = std::make_unique<Thing>();
    const Ref<Thing> ref = *thing;
    thing.reset();
    thing = std::make_unique<Thing>();
    // Without reuse of the slot the checks below would prove nothing: the old reference must stay
    // empty although a live object now sits in its slot.
    ASSERT_EQ(thing->GetHandle().slot, ref.GetHandle().slot);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, Ref<Thing>());
    EXPECT_THROW(ref->number = 1, std::logic_error);
}

using EventTest = EngineTest;

TEST_F(EventTest, ListenersMayComeAndGoWhileItIsRaised) {
    Event<int> event;
    Thing leaver;
    Thing joiner;
    auto doomed = std::make_unique<Thing>();
    std::string heard;
    // The closure owns a string too long for the usual in-place buffers and reads it after
    // unsubscribing itself, so the event has to keep a running listener alive until it returns.
    // The twenty subscriptions made meanwhile force the listener storage to cope with growth.
    event.Subscribe(&leaver, [&, word = std::string(40, 'a')](int) {
        event.Unsubscribe(&leaver);
        for (int i = 0; i < 20; ++i) event.Subscribe(&joiner, [&](int value) { joiner.number += value; });
        doomed.reset();
        heard += word.front();
    });
    event.Subscribe(doomed.get(), [&](int) { heard += 'b'; });
    // Dereferencing an empty reference throws. The event logs that and goes on, so 'c' is still
    // heard after it.
    event.Subscribe(&joiner, [](int) { Ref<Thing>()->number = 1; });
    event.Subscribe(&joiner, [&](int) { heard += 'c'; });

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(heard, "acc");
    // Listeners added during a raise are first called by the next one: 20 times 2 is 40, where
    // joining the first raise as well would give 60.
    EXPECT_EQ(joiner.number, 40);
    EXPECT_EQ(TakeLog("empty reference to Thing"), 2);
}

TEST(Registry, AWalkSkipsLeaversAndReachesJoiners) {
    std::array<Thing, 4> things;
    Registry<Thing> registry;
    for (int i = 0; i < 3; ++i) registry.Add(things[i]);
    for (Thing& thing : registry) {
        ++thing.number;
        if (&thing != things.data()) continue;
        registry.Remove(thing);
        registry.Remove(things[1]);
        registry.Add(things[3]);
    }
    // The first thing is visited and then leaves, the second leaves before its turn, and the
    // fourth joins in time to be reached. The third and fourth remain.
    EXPECT_EQ(std::tuple(things[0].number, things[1].number, things[2].number, things[3].number),
              std::tuple(1, 0, 1, 1));
    EXPECT_EQ(registry.Count(), 2);
}

TEST(Format, FillsItemsForACulture) {
    const Culture german("de-DE");
    const DateTime date{2024, 3, 9, 14, 5, 7};
    // The rows pin down that halves round away from zero (0.125 to 0.13), that a negative number
    // rounded to zero loses its sign, that % multiplies by 100, and that widths count characters
    // rather than bytes, so "äö" gets two spaces in a field of 4.
    const std::pair<std::string, std::string_view> rows[] = {
        {Format("{1} {0} {{x}}", "a", 12), "12 a {x}"},
        {Format("{0:00}:{1:00}", 5, 123), "05:123"},
        {Format("{0:0.00} {1:0.} {2}", 0.125, 59.5f, 0.1f), "0.13 60 0.1"},
        {Format("{0:0.0} {1:0.##} {2:0 %}", -0.04, -1.5, 0.42), "0.0 -1.5 42 %"},
        {Format("[{0,4}][{0,-4}][{1,5:0.0}]", "äö", 2), "[  äö][äö  ][  2.0]"},
        {Format(german, "{0:N1} {1} {2:D3}", 1234567.25, 1.5f, 7), "1.234.567,3 1,5 007"},
        {Format(german, "{0:d} {0:HH:mm}", date), "09.03.24 14:05"},
        {Format(Culture("en-GB"), "{0:g}", date), "09/03/2024, 14:05"},
        {german.LanguageCode() + " " + german.DisplayName(), "de German (Germany)"},
    };
    for (const auto& [actual, expected] : rows) EXPECT_EQ(actual, expected);
}

TEST(Format, RefusesBrokenPatterns) {
    for (const char* pattern : {"{1}", "{-1}", "{0", "0}", "{}", "{x}", "{0,99999999}", "{0:Q}"}) {
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
    }
}

TEST(Strings, DecodeUnicodeUpToItsFirstFault) {
    using namespace std::string_view_literals;
    // Rows with zero bytes need the sv suffix, since a plain literal would end at the first zero.
    // Some literals are split before an 'e' because it would otherwise be read as part of the hex
    // escape. For invalid input the expected text is what came before the fault.
    const std::tuple<std::string_view, std::string_view, bool> rows[] = {
        {"\xef\xbb\xbfGr\xc3\xbc\xc3\x9f"
         "e \xf0\x9f\x94\xa5",
         "Grüße 🔥", true},
        {"\xff\xfeG\0\xfc\0=\xd8\x25\xdd"sv, "Gü🔥", true},
        {"\xfe\xff\0G\0\xfc"sv, "Gü", true},
        {"\xff\xfe\0\0\xfc\0\0\0"sv, "ü", true},
        {"Gr\xfc\xdf"
         "e",
         "Gr", false},
        {"a\xc0\xaf", "a", false},
        {"a\xed\xa0\x80", "a", false},
        {"a\xf4\x90\x80\x80", "a", false},
        {"a\xe2\x82", "a", false},
        {"\xff\xfeG\0\x3d\xd8G\0"sv, "G", false},
        {"\xff\xfeG\0\x25\xdd"sv, "G", false},
        {"\xfe\xff\0G\0"sv, "G", false},
    };
    for (const auto& [bytes, text, isValid] : rows) {
        const UnicodeText decoded = DecodeUnicode(bytes);
        EXPECT_EQ(std::tuple(decoded.utf8, decoded.isValid), std::tuple(text, isValid)) << text;
    }
}

}  // namespace
}  // namespace engine
