// The frame, instances and rooms of the runtime, on small object types of the test's own.
#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game.h"

namespace {

// Tests the runtime through small object types whose handlers write a line to a shared log, so the
// order of events can be compared as a list of strings. The fixture registers the types and two
// rooms, points the log at its own vector and starts the runtime. A test then creates instances,
// usually clears the log of what the set-up wrote, runs frames and compares. Room changes,
// restarts and the end of the game are only requested by a call; the next run_frame carries them
// out. The last tests need no runtime and check random numbers and the clock alone.
std::vector<std::string>* g_log = nullptr;
void note(const std::string& s) {
  if (g_log) g_log->push_back(s);
}

// In the same order as the rows of the fixture's type table. The rows carry no number of their
// own, so a new type has to go in at the same place in both.
enum : plat::TypeId { t_logger, t_resident, t_spawner, t_self_destroyer, t_plain, t_count };

// Logs every event it gets, tagged with its own tag.
struct Logger : plat::Instance {
  static constexpr plat::TypeId kind = t_logger;
  std::string tag = "L";
  // Written without a tag because the handler runs inside rt.create, before the caller can assign
  // one to the returned instance.
  void create(Game&) override { note("create"); }
  void begin_step(Game&) override { note(tag + ":begin"); }
  void deferred(Game&) override { note(tag + ":deferred"); }
  void step(Game&) override { note(tag + ":step"); }
  void end_step(Game&) override { note(tag + ":end"); }
  void draw(Game&) override { note(tag + ":draw"); }
  void draw_end(Game&) override { note(tag + ":draw_end"); }
  void draw_gui(Game&) override { note(tag + ":gui"); }
  void room_start(Game&) override { note(tag + ":room_start"); }
  void room_end(Game&) override { note(tag + ":room_end"); }
  void destroy(Game&) override { note(tag + ":destroy"); }
  void game_end(Game&) override { note(tag + ":game_end"); }
};

struct Resident : plat::Instance {
  static constexpr plat::TypeId kind = t_resident;
  std::string tag = "R";
  void room_start(Game&) override {
    note(tag + ":room_start");
    // The first resident makes a room instance during the entry, which gets its own room start.
    if (tag == "R1" && rt().room() == 1) rt().create<Logger>(0, 0).tag = "made";
  }
  void room_end(Game&) override { note(tag + ":room_end"); }
};

// Creates a Logger during its step; the new one must not step in this frame.
struct Spawner : plat::Instance {
  static constexpr plat::TypeId kind = t_spawner;
  // Keeps it to a single child; otherwise each later frame would add another and its events would
  // mix into the expected log.
  bool once = false;
  void step(Game&) override {
    if (once) return;
    once = true;
    note("spawner:step");
    rt().create<Logger>(0, 0).tag = "child";
  }
};

// Destroys itself inside its own destroy handler: that must not recurse.
struct SelfDestroyer : plat::Instance {
  static constexpr plat::TypeId kind = t_self_destroyer;
  int destroyed = 0;
  void destroy(Game&) override {
    // Counted before the nested call, so a handler that was entered again would show as 2.
    ++destroyed;
    note("self:destroy");
    instance_destroy();
  }
  void step(Game&) override { note("self:step"); }
};

struct Plain : plat::Instance {
  static constexpr plat::TypeId kind = t_plain;
};

// Returns the base pointer, so the factories of different types share one signature and fit in the
// same table.
template <class T>
std::unique_ptr<plat::Instance> make() {
  return std::make_unique<T>();
}

// The first room has empty code and the second has none at all, so entering them creates nothing
// by itself.
void room0(Game&) {}

class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest()
      : game(GameConfig{}),
        rt({{"logger", false, false, &make<Logger>},
            {"resident", true, false, &make<Resident>},
            {"spawner", false, false, &make<Spawner>},
            {"self", false, false, &make<SelfDestroyer>},
            {"plain", false, true, &make<Plain>}},
           {{"first", 100, 100, &room0}, {"second", 200, 100, nullptr}}) {
    rt.set_host(&game);
    g_log = &log;
    rt.start();
  }
  // Members are destroyed after this body, the log first and the runtime after it. Clearing the
  // pointer here keeps a handler that might run during that teardown from writing to a vector that
  // is gone.
  ~RuntimeTest() override { g_log = nullptr; }

  Game game;
  plat::Runtime rt;
  std::vector<std::string> log;
};

// The log is cleared after the creation, which has already written its own line.
TEST_F(RuntimeTest, FramePhasesRunInOrderWithDeferredSetUpAfterBeginStep) {
  rt.create<Logger>(0, 0);
  log.clear();
  rt.run_frame();
  EXPECT_EQ(log, (std::vector<std::string>{"L:begin", "L:deferred", "L:step", "L:end", "L:draw", "L:draw_end", "L:gui"}));
  log.clear();
  rt.run_frame();  // the deferred set-up runs only once
  EXPECT_EQ(log, (std::vector<std::string>{"L:begin", "L:step", "L:end", "L:draw", "L:draw_end", "L:gui"}));
}

TEST_F(RuntimeTest, InstanceCreatedDuringStepWaitsForNextFrameThenTakesDeferredBeforeStep) {
  rt.create<Spawner>(0, 0);
  log.clear();
  rt.run_frame();
  // The child is made after the begin step and the deferred set-up have passed, so it joins this
  // frame only from the end step on. Its deferred set-up is not lost: it comes in the next frame,
  // still ahead of its first step.
  EXPECT_EQ(log, (std::vector<std::string>{"spawner:step", "create", "child:end", "child:draw", "child:draw_end",
                                           "child:gui"}));
  log.clear();
  rt.run_frame();
  EXPECT_EQ(log, (std::vector<std::string>{"child:begin", "child:deferred", "child:step", "child:end", "child:draw",
                                           "child:draw_end", "child:gui"}));
}

TEST_F(RuntimeTest, DestroyRunsHandlerAtOnceAndHidesInstanceForRestOfFrame) {
  auto& a = rt.create<Logger>(0, 0);
  a.tag = "a";
  const plat::InstanceId id = a.id;
  rt.run_frame();
  log.clear();
  // Lookups and counts drop the instance at once, but the object itself stays until the frame has
  // run, which is why the second call through the same reference is allowed. After run_frame the
  // reference must not be used; even find_any no longer knows the id.
  a.instance_destroy();
  EXPECT_EQ(log, std::vector<std::string>{"a:destroy"});
  EXPECT_EQ(rt.find(id), nullptr);
  EXPECT_EQ(rt.count(t_logger), 0);
  a.instance_destroy();  // already dying: nothing
  EXPECT_EQ(log.size(), 1u);
  rt.run_frame();
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(rt.find_any(id), nullptr);
}

TEST_F(RuntimeTest, DestroyingADyingInstanceFromItsOwnDestroyHandlerDoesNotRecurse) {
  auto& s = rt.create<SelfDestroyer>(0, 0);
  s.instance_destroy();
  EXPECT_EQ(s.destroyed, 1);
  log.clear();
  rt.run_frame();
  // The step handler would have logged, so an empty log also shows that a dying instance gets no
  // step.
  EXPECT_TRUE(log.empty());
}

TEST_F(RuntimeTest, DeactivatedInstanceIsHiddenFromEventsQueriesAndCounting) {
  auto& a = rt.create<Logger>(0, 0);
  const plat::InstanceId id = a.id;
  rt.deactivate(a);
  EXPECT_EQ(rt.count(t_logger), 0);
  EXPECT_EQ(rt.find(id), nullptr);
  EXPECT_EQ(rt.first(t_logger), nullptr);
  int seen = 0;
  rt.each(t_logger, [&](plat::Instance&) { ++seen; });
  EXPECT_EQ(seen, 0);
  log.clear();
  rt.run_frame();
  EXPECT_TRUE(log.empty());
  rt.activate_type(t_logger);
  EXPECT_EQ(rt.count(t_logger), 1);
  // The same address comes back: deactivation hides the object and does not remake it.
  EXPECT_EQ(rt.find(id), &a);
}

TEST_F(RuntimeTest, RoomChangeRunsResidentsFirstAndRemovesRoomInstancesWithoutDestroy) {
  // Residents are created on both sides of a room instance, so the log can tell creation order
  // from residents first.
  rt.create<Resident>(0, 0).tag = "R1";
  rt.create<Logger>(0, 0).tag = "room";
  rt.create<Resident>(0, 0).tag = "R2";
  rt.run_frame();
  log.clear();
  rt.room_goto(1);
  EXPECT_EQ(rt.room(), 0) << "a room change waits for the end of the frame";
  rt.run_frame();
  // Only the end of the log matters, as the frame's ordinary events come before the change. Room
  // ends go out in creation order; then the residents get their room start, and the Logger made by
  // R1 gets its own after R2's.
  std::vector<std::string> tail(log.end() - 7, log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"R1:room_end", "room:room_end", "R2:room_end", "R1:room_start", "create",
                                            "R2:room_start", "made:room_start"}));
  EXPECT_EQ(std::count(log.begin(), log.end(), "room:destroy"), 0);
  EXPECT_EQ(rt.room(), 1);
  EXPECT_EQ(rt.room_width, 200);
  EXPECT_EQ(rt.count(t_resident), 2);
  EXPECT_EQ(rt.count(t_logger), 1);  // only the one made during the entry
}

TEST_F(RuntimeTest, GameRestartEndsEveryInstanceResidentsIncludedAndEntersFirstRoom) {
  // This tag is not R1, so entering room 1 makes no extra Logger. The first room creates nothing
  // either, so a count of 0 after the restart means the resident went too.
  rt.create<Resident>(0, 0).tag = "R";
  rt.room_goto(1);
  rt.run_frame();
  rt.create<Logger>(0, 0).tag = "room";
  log.clear();
  rt.game_restart();
  rt.run_frame();
  EXPECT_NE(std::find(log.begin(), log.end(), "room:game_end"), log.end());
  EXPECT_EQ(rt.room(), 0);
  EXPECT_EQ(rt.instance_count(), 0);
  EXPECT_FALSE(rt.ended());
  rt.game_end();
  rt.run_frame();
  EXPECT_TRUE(rt.ended());
}

struct MotionCase {
  double speed, direction, friction, gravity;
  double x, y, speed_after;  // after one frame from (0, 0)
};

// The draw order is kept from frame to frame and put right after the depths moved; it must be
// the order a fresh sort gives: larger depths first, equal depths in creation order, hooks after
// the instances of their depth by key. Instances come, go, hide and sleep; depths jump and creep.
TEST_F(RuntimeTest, DrawOrderFollowsDepthsCreationAndHooksWhateverChangedSinceTheLastFrame) {
  rt.drawing_enabled = true;  // hooks run only in drawn frames
  std::vector<Logger*> all;
  // A fixed seed repeats the same changes on each run, so a failing frame can be reproduced.
  plat::Random r(99);
  bool hook_3_cleared = false;
  // Must be called after the frame's changes and before run_frame, as it reads the loggers'
  // present state.
  auto want = [&] {
    // The live, visible loggers and the hooks, sorted afresh.
    struct Row {
      double depth;
      int kind;  // 0 instance, 1 hook
      // The instance id or the hook key. Ids stand for creation order here, so they must grow with
      // each creation.
      std::uint64_t tie;
      std::string tag;
    };
    std::vector<Row> rows;
    for (Logger* l : all)
      if (l->live() && l->visible) rows.push_back({l->depth, 0, l->id, l->tag});
    // Puts key 0 at depth 12 and keys 3 and 7 both at 13, whole numbers that loggers land on too.
    // At 13 the order is then the loggers, hook 3 and hook 7, before anything at 12.
    for (int key : {0, 3, 7})
      if (key != 3 || !hook_3_cleared) rows.push_back({12.0 + key % 2, 1, static_cast<std::uint64_t>(key), "hook" + std::to_string(key)});
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
      if (a.depth != b.depth) return a.depth > b.depth;
      if (a.kind != b.kind) return a.kind < b.kind;
      return a.tie < b.tie;
    });
    std::vector<std::string> out;
    for (const Row& row : rows) out.push_back(row.tag + ":draw");
    return out;
  };
  for (int frame = 0; frame < 60; ++frame) {
    for (int k = 0; k < 8; ++k) {
      auto& l = rt.create<Logger>(0, 0);
      l.tag = "n" + std::to_string(all.size());
      l.depth = static_cast<double>(r.irandom(30));
      all.push_back(&l);
    }
    for (Logger* l : all) {
      if (l->dying()) continue;
      // One roll picks at most one change: 5% are destroyed, 5% flip their visibility, 4% fall
      // asleep or wake, 6% jump, 50% creep by -1, 0 or 1, and the other 30% stay as they are.
      const double roll = r.random(1);
      if (roll < 0.05)
        rt.destroy(*l);
      else if (roll < 0.1)
        l->visible = !l->visible;
      else if (roll < 0.14)
        l->active() ? rt.deactivate(*l) : rt.activate(*l);
      else if (roll < 0.2)
        l->depth = static_cast<double>(r.irandom(30));  // a jump
      else if (roll < 0.7)
        l->depth += r.irandom_range(-1, 1);  // a creep
    }
    // Has to come before run_frame, which deletes dying instances and would leave these pointers
    // dangling.
    std::erase_if(all, [](Logger* l) { return l->dying(); });
    // Set again in each frame, so a hook 3 cleared in one frame is back in the next. The key is
    // captured by value because the loop variable is gone when the hook runs.
    for (int key : {0, 3, 7}) rt.set_draw_hook(key, 12.0 + key % 2, [key] { note("hook" + std::to_string(key) + ":draw"); });
    hook_3_cleared = frame % 3 == 2;
    if (hook_3_cleared) rt.clear_draw_hook(3);
    log.clear();
    const std::vector<std::string> order = want();
    rt.run_frame();
    std::vector<std::string> drawn;
    // The colon and the end of the string both count: draw_end lines are left out, while hooks and
    // loggers pass alike.
    for (const std::string& e : log)
      if (e.ends_with(":draw")) drawn.push_back(e);
    ASSERT_EQ(drawn, order) << "frame " << frame;
  }
}

TEST_F(RuntimeTest, MotionAppliesFrictionThenGravityThenMoves) {
  // The fifth case fixes the order: friction finds no speed to take, then gravity adds 0.1. The
  // other way round friction would eat that 0.1 and nothing would move. In the last one 2 loses
  // 0.1 to friction and 0.1 to gravity, leaving 1.8 upwards.
  const MotionCase cases[] = {
      {3, 0, 0, 0, 3, 0, 3},          // plain motion to the right
      {3, 90, 0, 0, 0, -3, 3},        // up the screen is negative y
      {3, 0, 1, 0, 2, 0, 2},          // friction first
      {0.5, 0, 1, 0, 0, 0, 0},        // friction stops at zero, never reverses
      {0, 0, 0.1, 0.1, 0, 0.1, 0.1},  // gravity pulls down from rest
      {2, 90, 0.1, 0.1, 0, -1.8, 1.8},
  };
  for (const auto& c : cases) {
    auto& p = rt.create<Plain>(0, 0);
    p.speed = c.speed;
    p.direction = c.direction;
    p.friction = c.friction;
    p.gravity = c.gravity;
    rt.run_frame();
    EXPECT_NEAR(p.x, c.x, 1e-9) << c.speed << " " << c.direction;
    EXPECT_NEAR(p.y, c.y, 1e-9) << c.speed << " " << c.direction;
    EXPECT_NEAR(std::abs(p.speed), c.speed_after, 1e-9);
    p.instance_destroy();
  }
}

TEST_F(RuntimeTest, AnimationWrapsByFrameCountAndRunsEveryFrame) {
  plat::Sprite s;
  s.frames.assign(4, plat::Image(2, 2));
  const plat::SpriteId id = rt.sprites.add(std::move(s));
  auto& p = rt.create<Plain>(0, 0);
  p.sprite_index = id;
  p.image_speed = 1.5;
  for (int i = 0; i < 3; ++i) rt.run_frame();
  EXPECT_DOUBLE_EQ(p.image_index, 0.5);  // 4.5 wraps to 0.5
}

TEST_F(RuntimeTest, AnimationPlaysAtTheSpritesOwnRateTimesImageSpeed) {
  plat::Sprite s;
  s.frames.assign(8, plat::Image(2, 2));
  s.speed = 0.25;
  const plat::SpriteId id = rt.sprites.add(std::move(s));
  auto& idle = rt.create<Plain>(0, 0);  // the default image_speed of 1
  idle.sprite_index = id;
  auto& quick = rt.create<Plain>(0, 0);
  quick.sprite_index = id;
  quick.image_speed = 2;
  // Six frames at 0.25 * 1 give 1.5 and at 0.25 * 2 give 3, both below the 8 images, so no wrap
  // hides a wrong rate.
  for (int i = 0; i < 6; ++i) rt.run_frame();
  EXPECT_DOUBLE_EQ(idle.image_index, 1.5);
  EXPECT_DOUBLE_EQ(quick.image_index, 3);
}

TEST(Random, WholeNumberDrawIncludesBothEnds) {
  plat::Random r(7);
  for (double n : {0.0, 1.0, 2.0, 5.0}) {
    std::vector<int> seen(static_cast<std::size_t>(n) + 1, 0);
    for (int k = 0; k < 4000; ++k) {
      auto v = r.irandom(n);
      // These stop the test before a value out of range could index past the end of the counts.
      ASSERT_GE(v, 0);
      ASSERT_LE(v, n);
      ++seen[static_cast<std::size_t>(v)];
    }
    // Each value must turn up at least about half as often as an even share. For n = 5 there are
    // six values, so about 667 draws are expected of each and more than 333 are required.
    for (int c : seen) EXPECT_GT(c, 4000 / (n + 1) / 2) << "n=" << n;
  }
  for (int k = 0; k < 200; ++k) {
    auto v = r.irandom_range(-2, 2);
    EXPECT_GE(v, -2);
    EXPECT_LE(v, 2);
  }
}

TEST(Random, SameSeedGivesSameSequenceAndRandomizeIsReplayable) {
  plat::Random a(99), b(99);
  a.set_seed(12345);
  b.set_seed(12345);
  for (int k = 0; k < 100; ++k) ASSERT_EQ(a.random(1), b.random(1));
  // Both generators are in the same state here, so equal new seeds mean that the seed follows from
  // that state and not from the time of day.
  a.randomize();
  b.randomize();
  EXPECT_EQ(a.seed(), b.seed());
}

// Weekdays count from Sunday as 0 and days of the year from 1, so 29 February is 31 + 29 = 60 and
// the last day of a leap year is 366.
TEST(Clock, CalendarFieldsOfKnownDates) {
  struct Case {
    plat::DateTime t;
    int weekday, day_of_year;
  } cases[] = {
      {{2026, 12, 26, 10, 0, 0}, 6, 360},  // a Saturday
      {{2024, 12, 31, 23, 59, 0}, 2, 366},
      {{2025, 1, 1, 0, 0, 0}, 3, 1},
      {{2000, 2, 29, 12, 0, 0}, 2, 60},
  };
  for (auto& c : cases) {
    EXPECT_EQ(c.t.weekday(), c.weekday) << c.t.year << "-" << c.t.month << "-" << c.t.day;
    EXPECT_EQ(c.t.day_of_year(), c.day_of_year);
  }
  plat::Clock clock;
  // The second argument is the frame at which this time holds. At 30 frames a second, frame 930 is
  // 31 s later: 23:59:30 becomes 00:00:01.
  clock.set({2024, 12, 31, 23, 59, 30}, 0);
  auto later = clock.now(30 * 31);  // 31 s later: past midnight into the new year
  EXPECT_EQ(later.year, 2025);
  EXPECT_EQ(later.day_of_year(), 1);
  EXPECT_EQ(later.hour, 0);
  EXPECT_EQ(later.minute, 0);
}

}  // namespace
