/*
 * Checks the event bus and the input classes that report key presses. Listeners append letters to
 * one string in the fixture, so a single comparison shows both who was called and in what order.
 * Most cases change the bus while it is sending: a listener leaves, joins again, sends once more
 * or clears everything. The fixture's own bus is used throughout, except for the back key, whose
 * event goes through the shared EventSystem.
 */
#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/events/event_register_helper.h"
#include "framework/runtime/input/key_code_tracker.h"
#include "framework/runtime/input/keyboard_inputter.h"
#include "support/framework_test.h"

#include <malloc.h>

namespace Brask {
namespace {

struct EventsTest : FrameworkTest {
    void NoteA() { m_Calls += "A"; }
    OnEvent Note(char letter) {
        return [this, letter] { m_Calls += letter; };
    }
    // Empties the log as it returns it, so two sends in a row can be compared separately.
    std::string CallsOfSend() {
        m_Bus.Send(1);
        return std::exchange(m_Calls, {});
    }

    EventSystem m_Bus;
    std::string m_Calls;
};

TEST_F(EventsTest, KnowsAListenerByObjectAndMethodAndAKeyByItsNumber) {
    EXPECT_FALSE(m_Bus.Send(1000012));
    EXPECT_TRUE(m_Bus.Register(1000012, {this, &EventsTest::NoteA}));
    // The enum value and the plain number 1000012 are the same key, so this is a duplicate of the
    // line before and is refused.
    EXPECT_FALSE(m_Bus.Register(EngineEventID::OnDateUpdate, {this, &EventsTest::NoteA}));
    EXPECT_TRUE(WasLogged("Already Register Same Event:OnDateUpdate"));

    m_Bus.Send(EngineEventID::OnDateUpdate);
    m_Bus.UnRegister(1000012, {this, &EventsTest::NoteA});

    // Send still returns true for a key whose last listener has left, though nobody is called. It
    // was false only before the first registration.
    EXPECT_TRUE(m_Bus.Send(1000012));
    EXPECT_EQ(m_Calls, "A");
}

TEST_F(EventsTest, NeverCallsAListenerRemovedInTheSameDispatch) {
    const OnEvent b = Note('B'), d = Note('D');
    const OnEvent a = [&] {
        // The lambda reads a, b and d by reference when it runs, which lets it name itself. With b
        // and d gone, C and the newly added E are called in the same send.
        for (const OnEvent& leaving : {a, b, d}) m_Bus.UnRegister(1, leaving);
        m_Bus.Register(1, Note('E'));
    };
    for (const OnEvent& listener : {a, b, Note('C'), d}) m_Bus.Register(1, listener);

    EXPECT_EQ(CallsOfSend(), "CE");
    EXPECT_EQ(CallsOfSend(), "CE");
}

TEST_F(EventsTest, AListenerMayRejoinResendOrClearTheBus) {
    const OnEvent rejoin = [&] {
        NoteA();
        // The renewed registration must not be called again in the send that is running, or this
        // would never end.
        m_Bus.UnRegister(1, rejoin);
        m_Bus.Register(1, rejoin);
    };
    m_Bus.Register(1, rejoin);
    EXPECT_EQ(CallsOfSend(), "A");

    m_Bus.OnCacheReset();
    // The outer send carries no arguments and starts a nested one, in which this listener notes A.
    // The next listener then clears the bus, which ends both sends before C is reached.
    m_Bus.Register(1, [&](int, const Args& args) { args.empty() ? void(m_Bus.Send(1, "nested")) : NoteA(); });
    m_Bus.Register(1, [&] { m_Bus.OnCacheReset(); });
    m_Bus.Register(1, Note('C'));
    EXPECT_EQ(CallsOfSend(), "A");
}

TEST_F(EventsTest, SendingWithoutArgumentsHoldsNoMemory) {
    size_t during = 0;
    m_Bus.Register(1, [&] { during = mallinfo2().uordblks; });
    // Freed blocks are handed out again without showing in the figure, so they are used up first.
    std::vector<std::unique_ptr<char[]>> spare;
    // Reserving first matters: a growing vector would hand its old blocks back to the allocator
    // while the loop is using them up.
    spare.reserve(2000);
    for (int i = 0; i < 2000; ++i) spare.emplace_back(new char[8 + i % 64 * 16]);

    const size_t before = mallinfo2().uordblks;
    m_Bus.Send(1);

    EXPECT_EQ(during, before);
}

TEST_F(EventsTest, ARecycledHelperDropsOnlyItsOwnRegistrations) {
    const auto helper = ObjectPool<EventRegisterHelper>::S().Allocate();
    helper->eventSystem = &m_Bus;
    m_Bus.Register(1, {this, &EventsTest::NoteA});
    // The bus already knows this listener, so the helper gains nothing to undo. Recycling it must
    // drop B and leave the earlier A in place.
    helper->Register(1, {this, &EventsTest::NoteA});
    helper->Register(1, Note('B'));

    ObjectPool<EventRegisterHelper>::S().Recycle(helper);

    EXPECT_EQ(CallsOfSend(), "A");
    EXPECT_THROW(helper->Register(1, Note('B')), NullReference);
}

TEST_F(EventsTest, ASecondUnclaimedBackPressSoonAfterTheFirstQuits) {
    KeyCodeTracker tracker;
    tracker.SetDefaultProcessListener({this, &EventsTest::NoteA});
    const auto quitsOnTwoPresses = [&](double apart) {
        tracker.ProcessKeyDown();
        RunSeconds(apart);
        tracker.ProcessKeyDown();
        return Application::TakeQuitRequest();
    };

    EXPECT_FALSE(quitsOnTwoPresses(1));
    // Without this setting two quick presses do not quit. With it, presses one second apart do and
    // three seconds apart do not.
    Preferences::SetInt("channel_exit_key", 1);
    EXPECT_FALSE(quitsOnTwoPresses(3));
    EXPECT_TRUE(quitsOnTwoPresses(1));
    EventSystem::S().Register(EngineEventID::BackKeyDown,
                              [](int, const Args& args) { args.Get<KeyCodeEventInfo*>(0)->Process(); });
    EXPECT_FALSE(quitsOnTwoPresses(1));
    EXPECT_EQ(m_Calls, "AAA");
}

TEST_F(EventsTest, AKeyMonitorReportsBeginHeldAndEnd) {
    KeyboardInputter inputter;
    inputter.RegisterKeyCodeMonitor(
        KeyCode::F1, [&] { m_Calls += "<"; }, [&] { m_Calls += ">"; }, [&] { m_Calls += "-"; });
    // The first false does nothing, the three trues give <, - and -, the next false gives > and
    // the last one nothing.
    for (const bool held : {false, true, true, true, false, false}) {
        Input::Post(Input::KeyChanged{KeyCode::F1, held});
        Input::BeginFrame();
        inputter.PostUpdate();
    }
    EXPECT_EQ(m_Calls, "<-->");
}

} // namespace
} // namespace Brask
