#include "base/args.h"
#include "base/delegate.h"
#include "base/ref.h"

#include <gtest/gtest.h>

namespace {

NAMED_ENUM(Season, Spring = 1, Summer, Autumn = 8, Fall = Autumn, Winter)

struct Animal : Object {
    void Feed(int amount) { fed += amount; }
    void Pat() { ++pats; }
    int fed = 0, pats = 0;
};
struct Crane : Animal {};
struct Bear : Animal {};

TEST(Ref, ReadsNullOnceItsTargetIsGone) {
    auto crane = std::make_unique<Crane>();
    const Ref<Animal> ref = crane.get();
    EXPECT_EQ(ref.As<Crane>(), crane.get());
    EXPECT_FALSE(ref.As<Bear>());

    const Crane copy = *crane;
    crane.reset();
    EXPECT_TRUE(ref == nullptr);
    EXPECT_THROW(ref->Pat(), NullReference);
}

TEST(Delegate, IsEqualByOwnerAndMethod) {
    using Feeder = Delegate<void(int)>;
    Crane one, other;
    EXPECT_EQ(Feeder(&one, &Crane::Feed), Feeder(&one, &Animal::Feed));
    EXPECT_NE(Feeder(&one, &Crane::Feed), Feeder(&other, &Crane::Feed));
    EXPECT_NE(Feeder(&one, &Crane::Feed), Feeder(&one, &Crane::Pat));

    const auto nothing = [](int) {};
    const Feeder closure = nothing;
    EXPECT_EQ(closure, Feeder(closure));
    EXPECT_NE(closure, Feeder(nothing));
}

TEST(Delegate, IsSkippedOnceItsOwnerIsGone) {
    auto crane = std::make_unique<Crane>();
    int calls = 0;
    const Action method{crane.get(), &Crane::Pat}, closure{crane.get(), [&] { ++calls; }};
    closure();
    crane.reset();
    method();
    closure();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(method);
}

TEST(Signal, SurvivesBeingDestroyedByAListener) {
    auto signal = std::make_unique<Signal<int>>();
    Crane crane;
    signal->Add([&] { signal.reset(); });
    signal->Add({&crane, &Crane::Feed});
    signal->Add({&crane, &Crane::Pat});
    signal->Remove({&crane, &Crane::Pat});
    (*signal)(3);
    EXPECT_EQ(crane.fed, 3);
    EXPECT_EQ(crane.pats, 0);
}

TEST(Args, KeepKindsApartExceptEnumAndInt) {
    const Args args{Season::Summer, 8, 1.5f, "text", true, nullptr, Arg(Args{7})};
    EXPECT_EQ(args.Get<int>(0), 2);
    EXPECT_EQ(args.Get<Season>(1), Season::Autumn);
    EXPECT_EQ(args.Get<std::string>(3), "text");
    EXPECT_EQ(args.Get<Args>(6).Get<int>(0), 7);
    EXPECT_FALSE(args.Get<Action>(5));
    EXPECT_FALSE(args.Get<std::optional<int>>(5));
    EXPECT_THROW(args.Get<float>(1), BadArgument);
    EXPECT_THROW(args.Get<bool>(3), BadArgument);
    EXPECT_THROW(args.Get<int>(5), BadArgument);
    EXPECT_THROW(args.Get<int>(7), BadArgument);
}

TEST(Args, CarryObjectsAndCallbacks) {
    auto weak = std::make_unique<Bear>();
    int calls = 0;
    const Args args{std::make_shared<Crane>(), weak.get(), [&] { ++calls; }, std::vector{1, 2}};
    EXPECT_TRUE(args.Get<std::shared_ptr<Animal>>(0));
    EXPECT_THROW(args.Get<std::shared_ptr<Bear>>(0), BadArgument);
    EXPECT_EQ(args.Get<Ref<Animal>>(1), weak.get());
    weak.reset();
    EXPECT_FALSE(args.Get<Ref<Animal>>(1));
    args.Get<Action>(2)();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(args.Get<std::vector<int>>(3).size(), 2u);
}

TEST(NamedEnum, ConvertsBothWays) {
    EXPECT_EQ(EnumName(Season::Winter), "Winter");
    EXPECT_EQ(EnumName(Season::Fall), "Autumn");
    EXPECT_EQ(EnumName(Season{77}), "77");
    EXPECT_EQ(ParseEnum<Season>(" Spring, Autumn "), Season::Winter);
    EXPECT_EQ(ParseEnum<Season>("2"), Season::Summer);
    EXPECT_EQ(ParseEnum<Season>("summer", LetterCase::Ignore), Season::Summer);
    EXPECT_FALSE(TryParseEnum<Season>("summer"));
    EXPECT_FALSE(TryParseEnum<Season>(""));
}

} // namespace
