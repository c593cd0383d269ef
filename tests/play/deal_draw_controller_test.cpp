/*
 * Plays the draw poker table through simulated clicks and checks what each one does to the global
 * Game state, the screen, the sounds and the virtual clock. A test sets up a hand or a generator
 * state, presses buttons or cards at their centres, then compares the fields with what is actually
 * drawn. A hand runs from PhaseBetting through the deal to PhaseDrawing and back, and its end
 * pays, counts and lights the lamp. Sound times show how long the animation paused, and two
 * observers look at the screen in the middle of an action. Fields set directly need a repaint or a
 * button refresh before the clicks.
 */
#include "play/deal_draw_controller.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/deck.h"
#include "engine/hand_evaluator.h"
#include "engine/random.h"
#include "platform/rooms/boxes/message_box.h"
#include "platform/clock.h"
#include "platform/backends/headless/clock.h"
#include "platform/backends/headless/sound.h"
#include "platform/modal_loop.h"
#include "platform/window.h"
#include "services/main_window.h"
#include "tests/view/table_fixture.h"

namespace {

constexpr int ButtonSound = 129;
constexpr int HoldSound = 136;
constexpr int CardSound = 137;
constexpr int LosingSound = 2012;

// One sound the game asked for, with the clock time of the request, so that tests can measure the
// pauses between cards.
struct SoundRequest {
  int id;
  uint32_t time;
};

class ControllerTest : public TableFixture {
 protected:
  void SetUp() override {
    StartGame(800, 600);
    // Cleared after the game has started, so the sound counts contain only what the test itself
    // causes.
    HeadlessSoundReset();
  }

  // Copies the backend's records in the order they were requested; later sounds don't change a
  // list already taken.
  static std::vector<SoundRequest> Requests() {
    std::vector<SoundRequest> requests;
    for (int i = 0; i < HeadlessSoundCount(); ++i) {
      const HeadlessSoundRecord* record = HeadlessSoundAt(i);
      requests.push_back({record->id, record->time});
    }
    return requests;
  }

  static std::vector<int> SoundIds() {
    std::vector<int> ids;
    for (const SoundRequest& request : Requests()) ids.push_back(request.id);
    return ids;
  }

  void PressButton(int button) {
    // Buttons and cards are clicked at the centre of the rectangles the game itself uses, so a
    // layout change needs no change here.
    const Point centre = Centre(ButtonRects[button]);
    Click(centre.x, centre.y);
  }

  void ClickPlace(int place) {
    const Point centre = Centre(CardPlaceRects[place]);
    Click(centre.x, centre.y);
  }

  // A press at one window point whose pointer then moves through the given
  // points and is released at the last; the moves and the release come on
  // the virtual clock while the button is tracked.
  void PressMoveRelease(Point press, std::vector<Point> path) {
    // The path must hold at least one point, since the release uses its last one. The script is
    // queued in full before the press is handled, because the press doesn't return until the
    // button is released.
    ASSERT_EQ(HeadlessQueue({HeadlessPress, HeadlessNext, press.x, press.y, 0}), 1);
    uint32_t time = ClockNowMs();
    for (const Point& p : path) {
      // Moves are 20 ms apart and the release comes 20 ms after the last. With two points they
      // fall at 20 and 40 ms, and the release at 60.
      time += 20;
      ASSERT_EQ(HeadlessQueue({HeadlessMove, time, p.x, p.y, 0}), 1);
    }
    ASSERT_EQ(HeadlessQueue({HeadlessRelease, time + 20, path.back().x, path.back().y, 0}), 1);
    HandleNextPress();
  }

  // A hand in PhaseDrawing with these cards on the table, flagged dealt, and
  // the given holds, as a deal would have left it.
  static void SetDrawingHand(const std::vector<CardCode>& cards, const std::vector<int>& held,
                             int32_t bet) {
    ResetDeck();
    // The bet is taken from the credits as betting would have done: 1000 credits and a bet of 3
    // leave 997.
    Game.credits -= bet;
    Game.bet = bet;
    Game.betPanelValue = bet;
    Game.phase = PhaseDrawing;
    for (int place = 0; place < CardPlaceCount; ++place) {
      Game.cards[place] = cards[place];
      // Flagging the cards as dealt keeps a later draw from giving one of them out again.
      Game.dealt[cards[place]] = 1;
      Game.held[place] = held[place];
    }
    // The fields were written directly, so the screen has to be brought in line before a test
    // clicks or looks at pixels.
    RepaintTable();
  }

  // A generator state from which the next deal gives a hand that fits: the
  // deal is made deterministic by setting RandomState, and the state is found
  // by dealing trial hands through the engine's own deck.
  template <typename Fits>
  static uint32_t StateForDeal(Fits fits) {
    // States are tried in order from 1, so the same hand is found on each run.
    for (uint32_t state = 1; state < 100000; ++state) {
      RandomState = state;
      ResetDeck();
      std::vector<CardCode> hand;
      for (int place = 0; place < CardPlaceCount; ++place) hand.push_back(DrawFromDeck());
      if (fits(hand)) {
        // Dealing the trial hand moved the generator on, so its starting state is put back. The
        // deal must follow without another random draw in between, or it gives different cards.
        RandomState = state;
        return state;
      }
    }
    // Reached only if no state fits; the failure is recorded but the test goes on with whatever
    // state the last trial left.
    ADD_FAILURE() << "no generator state deals such a hand";
    return 0;
  }

  // The face repeats every 13 codes: 9 is a ten, 10 a jack, 11 a queen, 12 a king and 0 an ace.
  // Code 36 is thus a jack, as 36 % 13 = 10.
  static int Face(CardCode code) { return code % 13; }

  static int CountFace(const std::vector<CardCode>& hand, int face) {
    return static_cast<int>(
        std::count_if(hand.begin(), hand.end(), [&](CardCode c) { return Face(c) == face; }));
  }

  // Exactly one pair, of the given face, and no better hand.
  static bool OnlyAPairOf(const std::vector<CardCode>& hand, int face) {
    // Exactly two cards, so three or four of the face don't count as a pair.
    if (CountFace(hand, face) != 2) return false;
    for (int other = 0; other < 13; ++other) {
      if (other != face && CountFace(hand, other) > 1) return false;
    }
    // EvaluateHand reads the cards in Game, so the trial hand is swapped in for the call and the
    // table's own cards are put back afterwards.
    const std::vector<CardCode> saved(Game.cards, Game.cards + CardPlaceCount);
    std::copy(hand.begin(), hand.end(), Game.cards);
    const HandRank rank = EvaluateHand();
    std::copy(saved.begin(), saved.end(), Game.cards);
    // A pair of tens must rank as a losing hand, and any other face passed in must be one whose
    // pair pays, such as 10 for jacks. With a lower face this would never be true.
    return rank == (face == 9 ? LosingHand : JacksOrBetter);
  }

  static void ExpectHolds(const std::vector<int>& expected) {
    for (int place = 0; place < CardPlaceCount; ++place) {
      // The hold is checked twice, in the game state and on the screen, because either could be
      // updated without the other.
      EXPECT_EQ(Game.held[place], expected[place]) << "place " << place;
      if (expected[place]) {
        EXPECT_TRUE(ShowsHoldMarker(place)) << "place " << place;
      } else {
        // Without a hold the marker's area must show plain background, which also catches a marker
        // that was not erased.
        EXPECT_TRUE(ShowsBackground(HoldMarkerArea(place))) << "place " << place;
      }
    }
  }

  static void ExpectButtons(int betOne, int betMax, int dealDraw) {
    // The arguments are in the order of the button indices, so the loop can use one index for the
    // state and the picture.
    const int states[ButtonCount] = {betOne, betMax, dealDraw};
    for (int button = 0; button < ButtonCount; ++button) {
      EXPECT_EQ(Game.buttonStates[button], states[button]) << "button " << button;
      EXPECT_TRUE(ShowsButton(button, states[button])) << "button " << button;
    }
  }

  static std::string Text(int32_t value) { return std::to_string(value); }

 public:
  // Public wrappers, because the observers below are free functions and can't reach the fixture's
  // protected members.
  static bool PlaceShows(int place, CardCode code) { return ShowsCard(place, code); }

  static bool MetersShowZero() {
    return ShowsNumber(BankrollMeter, "0") && ShowsNumber(PaidMeter, "0") &&
           ShowsNumber(BetMeter, "0");
  }
};

TEST_F(ControllerTest, FiveBetOnePressesBetFiveAndDisableBetOne) {
  for (int press = 0; press < 5; ++press) PressButton(BetOneButton);
  EXPECT_EQ(Game.bet, 5);
  EXPECT_EQ(Game.credits, 995);
  EXPECT_EQ(Game.betPanelValue, 5);
  EXPECT_EQ(Game.phase, PhaseBetting);
  EXPECT_EQ(GameModified, 1);
  // One sound for each press, and no other sound in between.
  EXPECT_EQ(SoundIds(), std::vector<int>(5, ButtonSound));
  ExpectButtons(ButtonDisabled, ButtonUp, ButtonUp);
  EXPECT_TRUE(ShowsNumber(BankrollMeter, "995"));
  EXPECT_TRUE(ShowsNumber(BetMeter, "5"));
  EXPECT_TRUE(ShowsBetPanel(5));

  // Bet One is disabled now: a sixth press is refused without a sound.
  PressButton(BetOneButton);
  EXPECT_EQ(Game.bet, 5);
  // Still five sounds: the refused press added none.
  EXPECT_EQ(HeadlessSoundCount(), 5);
}

TEST_F(ControllerTest, BetOneClearsThePaidMeterAndPutsOutTheLamp) {
  // Leaves the table as a won hand would, with the payout and lamp showing, so that there is
  // something to clear.
  Game.lastWin = 45;
  Game.lastRank = FullHouse;
  RepaintTable();
  ASSERT_TRUE(ShowsLamp(FullHouse));
  PressButton(BetOneButton);
  EXPECT_EQ(Game.lastWin, 0);
  EXPECT_EQ(Game.lastRank, LosingHand);
  EXPECT_TRUE(ShowsNumber(PaidMeter, "0"));
  EXPECT_TRUE(ShowsNoLamp());
}

// The credits and bet before Bet Max is pressed, and what both should be afterwards.
struct BetMaxCase {
  int32_t credits;
  int32_t bet;
  int32_t betAfter;
  int32_t creditsAfter;
};

// GoogleTest finds this by its name and argument type and uses it to describe a failing case,
// instead of printing raw bytes.
void PrintTo(const BetMaxCase& c, std::ostream* os) {
  *os << "credits " << c.credits << ", bet " << c.bet;
}

class BetMaxTest : public ControllerTest, public ::testing::WithParamInterface<BetMaxCase> {};

// The press adds the smaller of the credits left and the coins missing to five. With 1 credit and
// a bet of 2, one coin is added, giving 3 and 0. With 0 credits or a bet of 5 nothing is added,
// but the hand is still dealt.
const BetMaxCase BetMaxCases[] = {
    {1000, 0, 5, 995}, {2, 0, 2, 0}, {0, 3, 3, 0}, {1, 2, 3, 0}, {3, 0, 3, 0}, {990, 5, 5, 990},
};

TEST_P(BetMaxTest, BetsWhatIsLeftUpToFiveAndDealsAtOnce) {
  const BetMaxCase& c = GetParam();
  Game.credits = c.credits;
  Game.bet = c.bet;
  Game.betPanelValue = c.bet;
  // The credits and bet were set behind the controller's back, so the button states are worked out
  // again before the press.
  RefreshButtons(1);
  PressButton(BetMaxButton);
  EXPECT_EQ(Game.bet, c.betAfter);
  EXPECT_EQ(Game.credits, c.creditsAfter);
  EXPECT_EQ(Game.betPanelValue, c.betAfter);
  EXPECT_EQ(Game.phase, PhaseDrawing);
  ExpectButtons(ButtonDisabled, ButtonDisabled, ButtonUp);
  EXPECT_TRUE(ShowsNumber(BankrollMeter, Text(c.creditsAfter).c_str()));
  EXPECT_TRUE(ShowsNumber(BetMeter, Text(c.betAfter).c_str()));
  EXPECT_TRUE(ShowsBetPanel(c.betAfter));
  for (int place = 0; place < CardPlaceCount; ++place) {
    EXPECT_TRUE(ShowsCard(place, Game.cards[place])) << place;
  }
}

INSTANTIATE_TEST_SUITE_P(CreditsAndBets, BetMaxTest, ::testing::ValuesIn(BetMaxCases));

TEST_F(ControllerTest, APressReleasedOutsideTheButtonOnlySoundsAndMarksTheGame) {
  // A copy of the whole state, so that the fields the press must leave alone can be compared
  // afterwards.
  const GameState before = Game;
  const Point onButton = Centre(ButtonRects[BetOneButton]);
  // The pointer ends 200 pixels above the button, so the release falls outside it. The sound and
  // the modified mark belong to the press, the bet to the release.
  PressMoveRelease(onButton, {{onButton.x, onButton.y - 200}});
  EXPECT_EQ(SoundIds(), std::vector<int>{ButtonSound});
  EXPECT_EQ(GameModified, 1);
  EXPECT_EQ(Game.bet, before.bet);
  EXPECT_EQ(Game.credits, before.credits);
  EXPECT_EQ(std::memcmp(Game.buttonStates, before.buttonStates, sizeof before.buttonStates), 0);
  ExpectNewGameTable();
}

TEST_F(ControllerTest, APressThatLeavesAndComesBackActsOnRelease) {
  const Point onButton = Centre(ButtonRects[BetOneButton]);
  // Only the place of the release decides: the pointer went 300 pixels to the left but was back on
  // the button at the end.
  PressMoveRelease(onButton, {{onButton.x - 300, onButton.y}, onButton});
  EXPECT_EQ(Game.bet, 1);
  EXPECT_EQ(Game.credits, 999);
  EXPECT_EQ(SoundIds(), std::vector<int>{ButtonSound});
  EXPECT_TRUE(ShowsButton(BetOneButton, ButtonUp));
}

// A held button is drawn again only when the pointer crosses its edge, not
// at every poll of the device: pressed, up as the pointer leaves, pressed
// as it comes back, up at the release.
TEST_F(ControllerTest, AHeldButtonIsDrawnOnlyWhenThePointerCrossesItsEdge) {
  const Point onButton = Centre(ButtonRects[BetOneButton]);
  const Point off{onButton.x - 300, onButton.y};
  const int before = HeadlessPresentCount();
  // Seven moves and the release span 160 ms. The repeated points cross no edge and so must cause
  // no drawing, and the last point is off the button, so no bet is made.
  PressMoveRelease(onButton, {off, off, off, onButton, onButton, onButton, off});
  EXPECT_EQ(HeadlessPresentCount() - before, 5) << "polls: about 160";
  EXPECT_EQ(Game.bet, 0);
}

TEST_F(ControllerTest, DisabledButtonsAndCardsBetweenHandsIgnoreClicks) {
  const GameState before = Game;
  // With no bet made Deal/Draw is disabled, and in the betting phase cards can't be held, so none
  // of these clicks may have an effect.
  PressButton(DealDrawButton);
  for (int place = 0; place < CardPlaceCount; ++place) ClickPlace(place);
  EXPECT_EQ(HeadlessSoundCount(), 0);
  EXPECT_EQ(GameModified, 0);
  // Compares the whole structure byte by byte, so a change to a field nobody thought of is caught
  // too.
  EXPECT_EQ(std::memcmp(&before, &Game, sizeof Game), 0);
  ExpectNewGameTable();
}

TEST_F(ControllerTest, TheBetMaxAndDealDrawHitAreasReachTheirLastColumnAndRow) {
  Click(719, 599);           // just right of Bet Max
  Click(718, 600 - 76 - 1);  // just above it
  EXPECT_EQ(HeadlessSoundCount(), 0);
  // The last column is 645 + 74 - 1 = 718 and the last row 524 + 76 - 1 = 599. The clicks at 719
  // and at row 523 above were one pixel outside.
  Click(718, 599);  // Bet Max: the 74x76 face from 645, 524
  EXPECT_EQ(Game.phase, PhaseDrawing);
  EXPECT_EQ(Game.bet, 5);
  Click(798, 599);  // Deal/Draw: the 74x76 face from 725, 524
  EXPECT_EQ(Game.phase, PhaseBetting);
  // The second click drew and ended the hand, which is why one hand is counted.
  EXPECT_EQ(Game.stats[HandStatsTotal], 1);
}

TEST_F(ControllerTest, ADealTurnsEachPlaceWithASoundAndAPause) {
  // The last hand's lamp and payout still show, and one coin is bet.
  Game.lastRank = FullHouse;
  Game.lastWin = 9;
  Game.bet = 1;
  Game.credits = 999;
  RepaintTable();
  ASSERT_TRUE(ShowsLamp(FullHouse));

  // Generator state 1 deals 41, 7, 42, 32, 33.
  RandomState = 1;
  PressButton(DealDrawButton);
  const std::vector<SoundRequest> requests = Requests();
  // One button sound, five cards turned to their backs and five turned to their new faces.
  ASSERT_EQ(requests.size(), 11u);
  EXPECT_EQ(requests[0].id, ButtonSound);
  for (size_t i = 1; i < requests.size(); ++i) {
    EXPECT_EQ(requests[i].id, CardSound) << i;
    // The gap between the button sound and the first card is left out, since no card pause lies
    // between them.
    if (i > 1) {
      EXPECT_EQ(requests[i].time - requests[i - 1].time, 200u) << i;
    }
  }
  // The last card's pause ends the animation; nothing waits after it.
  EXPECT_EQ(ClockNowMs() - requests.back().time, 200u);

  const CardCode dealt[CardPlaceCount] = {41, 7, 42, 32, 33};
  for (int place = 0; place < CardPlaceCount; ++place) {
    EXPECT_EQ(Game.cards[place], dealt[place]) << place;
    EXPECT_EQ(Game.dealt[dealt[place]], 1) << place;
    EXPECT_TRUE(ShowsCard(place, dealt[place])) << place;
  }
  // Exactly the five cards on the table are flagged, so no card was drawn and then lost.
  EXPECT_EQ(std::count(Game.dealt, Game.dealt + DeckSize, 1), 5);
  EXPECT_EQ(Game.phase, PhaseDrawing);
  EXPECT_EQ(Game.lastWin, 0);
  EXPECT_EQ(Game.lastRank, LosingHand);
  EXPECT_TRUE(ShowsNumber(PaidMeter, "0"));
  EXPECT_TRUE(ShowsNoLamp());
  ExpectButtons(ButtonDisabled, ButtonDisabled, ButtonUp);
  ExpectHolds({0, 0, 0, 0, 0});
}

// What the screen's card places showed at each wait of an animation.
std::vector<std::vector<CardCode>> ShownAtWaits;
// The screen is read by comparing each place with these cards, so a test must list every card that
// can appear, the back included.
std::vector<CardCode> ShownCandidates;

void RecordShownCards(uint32_t) {
  std::vector<CardCode> shown;
  for (int place = 0; place < CardPlaceCount; ++place) {
    // Stays at -1 if the place shows none of the candidates, which matches no expected card and so
    // fails the test.
    CardCode seen = -1;
    for (CardCode code : ShownCandidates) {
      if (ControllerTest::PlaceShows(place, code)) seen = code;
    }
    shown.push_back(seen);
  }
  ShownAtWaits.push_back(shown);
}

TEST_F(ControllerTest, EachTurnedCardIsOnScreenBeforeItsPause) {
  Game.bet = 1;
  Game.credits = 999;
  RepaintTable();
  // The cards a new game shows before its first deal.
  const CardCode royal[CardPlaceCount] = {35, 36, 37, 38, 26};
  const CardCode dealt[CardPlaceCount] = {41, 7, 42, 32, 33};  // from generator state 1
  ShownCandidates = {CardBack, 35, 36, 37, 38, 26, 41, 7, 42, 32, 33};
  ShownAtWaits.clear();
  RandomState = 1;
  // Installed for this one press only, so that waits elsewhere aren't recorded.
  HeadlessSetSleepObserver(RecordShownCards);
  PressButton(DealDrawButton);
  HeadlessSetSleepObserver(nullptr);

  // Wait w comes right after place w % 5 was turned: to the back in the
  // first round, to its new card in the second; places not yet reached
  // still show what they showed before.
  ASSERT_EQ(ShownAtWaits.size(), 10u);
  for (int wait = 0; wait < 10; ++wait) {
    // In wait 2 places 0 to 2 show the back and places 3 and 4 still show the old cards. In wait
    // 7, place 7 % 5 = 2 has just been turned, so places 0 to 2 show new cards and the others the
    // back.
    const int turned = wait % CardPlaceCount;
    for (int place = 0; place < CardPlaceCount; ++place) {
      CardCode expected;
      if (wait < CardPlaceCount) {
        expected = place <= turned ? CardBack : royal[place];
      } else {
        expected = place <= turned ? dealt[place] : CardBack;
      }
      EXPECT_EQ(ShownAtWaits[wait][place], expected) << "wait " << wait << ", place " << place;
    }
  }
}

TEST_F(ControllerTest, ClicksOnACardToggleItsHold) {
  SetDrawingHand({0, 14, 28, 42, 5}, {0, 0, 0, 0, 0}, 1);
  // Cleared so that the 1 checked next can only come from the click.
  GameModified = 0;
  ClickPlace(2);
  EXPECT_EQ(GameModified, 1);
  ExpectHolds({0, 0, 1, 0, 0});
  ClickPlace(4);
  ExpectHolds({0, 0, 1, 0, 1});
  // A second click on the same card takes its hold away and leaves the other card's hold as it
  // was.
  ClickPlace(2);
  ExpectHolds({0, 0, 0, 0, 1});
  EXPECT_EQ(SoundIds(), std::vector<int>(3, HoldSound));
}

TEST_F(ControllerTest, ADrawReplacesOnlyTheCardsNotHeld) {
  SetDrawingHand({0, 14, 28, 42, 5}, {1, 0, 1, 0, 1}, 1);
  PressButton(DealDrawButton);
  const std::vector<SoundRequest> requests = Requests();
  // Places 1 and 3 are the only ones not held, so two cards turn in each round instead of five.
  ASSERT_EQ(requests.size(), 6u);  // button, 2 backs, 2 faces, end of hand
  for (size_t i = 1; i <= 4; ++i) EXPECT_EQ(requests[i].id, CardSound) << i;
  for (size_t i = 2; i <= 4; ++i) EXPECT_EQ(requests[i].time - requests[i - 1].time, 200u) << i;
  // The end-of-hand sound waits for the last card's pause as well.
  EXPECT_EQ(requests[5].time - requests[4].time, 200u);

  EXPECT_EQ(Game.cards[0], 0);
  EXPECT_EQ(Game.cards[2], 28);
  EXPECT_EQ(Game.cards[4], 5);
  for (const int place : {1, 3}) {
    EXPECT_EQ(Game.dealt[Game.cards[place]], 1) << place;
    // The discarded cards 14 and 42 must not come back, in either place.
    EXPECT_NE(Game.cards[place], 14) << place;
    EXPECT_NE(Game.cards[place], 42) << place;
  }
  std::vector<CardCode> hand(Game.cards, Game.cards + CardPlaceCount);
  // Sorting puts equal codes side by side, so finding no equal neighbours proves that the five
  // cards differ.
  std::sort(hand.begin(), hand.end());
  EXPECT_EQ(std::adjacent_find(hand.begin(), hand.end()), hand.end());
  for (int place = 0; place < CardPlaceCount; ++place) {
    EXPECT_TRUE(ShowsCard(place, Game.cards[place])) << place;
  }
  ExpectHolds({0, 0, 0, 0, 0});
  EXPECT_EQ(Game.phase, PhaseBetting);
}

TEST_F(ControllerTest, ADrawWithAllFiveHeldNeitherTurnsNorWaits) {
  SetDrawingHand({9, 10, 11, 12, 0}, {1, 1, 1, 1, 1}, 5);  // royal flush of hearts
  PressButton(DealDrawButton);
  const std::vector<SoundRequest> requests = Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].id, ButtonSound);
  EXPECT_EQ(requests[1].id, 135);
  EXPECT_LT(requests[1].time - requests[0].time, 200u);
  // The clock still reads the time of the last sound, so nothing was waited for after the hand
  // ended.
  EXPECT_EQ(ClockNowMs(), requests[1].time);
  ExpectHolds({0, 0, 0, 0, 0});
  EXPECT_EQ(Game.lastWin, 4000);
  // Five coins taken from 1000 leave 995, and the royal flush pays 4000 for them.
  EXPECT_EQ(Game.credits, 995 + 4000);
  EXPECT_TRUE(ShowsLamp(RoyalFlush));
}

// A finished hand, the rank it should get and the sound its end should play. The name also becomes
// part of the test's name.
struct RankCase {
  const char* name;
  CardCode cards[CardPlaceCount];
  HandRank rank;
  int sound;
};

void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }

class EndOfHandTest : public ControllerTest, public ::testing::WithParamInterface<RankCase> {};

// Faces are the codes modulo 13 and suits the codes divided by 13. In "full_house" 47, 21 and 8
// share face 8, and 29 and 3 share face 3. In "straight_flush" 17 to 21 all lie in the suit from
// 13 to 25, whereas the cards of "straight" mix suits.
const RankCase RankCases[] = {
    {"losing", {12, 43, 3, 21, 1}, LosingHand, 2012},
    {"jacks", {12, 43, 38, 21, 1}, JacksOrBetter, 130},
    {"two_pairs", {12, 4, 38, 17, 1}, TwoPairs, 131},
    {"three", {6, 45, 32, 25, 1}, ThreeOfAKind, 131},
    {"straight", {0, 40, 28, 16, 4}, Straight, 132},
    {"flush", {1, 6, 8, 10, 12}, Flush, 132},
    {"full_house", {47, 21, 29, 3, 8}, FullHouse, 132},
    {"four", {36, 10, 23, 49, 15}, FourOfAKind, 134},
    {"straight_flush", {17, 18, 19, 20, 21}, StraightFlush, 134},
    {"royal", {26, 38, 37, 36, 35}, RoyalFlush, 135},
};

TEST_P(EndOfHandTest, SoundLampPayoutAndCountsFollowTheRank) {
  const RankCase& c = GetParam();
  // Starting from counts other than zero shows that the hand adds one to each instead of
  // overwriting them.
  Game.stats[c.rank] = 7;
  Game.stats[HandStatsTotal] = 20;
  // With all five cards held the draw changes nothing, so the rank is that of the cards given
  // here.
  SetDrawingHand({c.cards, c.cards + CardPlaceCount}, {1, 1, 1, 1, 1}, 3);
  PressButton(DealDrawButton);
  EXPECT_EQ(SoundIds(), (std::vector<int>{ButtonSound, c.sound}));
  EXPECT_EQ(Game.lastRank, c.rank);
  // The table has six entries for each rank, indexed by the bet, so the payout for three coins is
  // the entry at offset 3.
  EXPECT_EQ(Game.lastWin, PayTable[c.rank * 6 + 3]);
  EXPECT_EQ(Game.credits, 997 + Game.lastWin);
  EXPECT_EQ(Game.stats[c.rank], 8);
  EXPECT_EQ(Game.stats[HandStatsTotal], 21);
  EXPECT_EQ(Game.bet, 0);
  // The bet itself is back to 0, but the panel goes on showing the column the hand was played for.
  EXPECT_EQ(Game.betPanelValue, 3);
  EXPECT_EQ(Game.phase, PhaseBetting);
  if (c.rank == LosingHand) {
    EXPECT_TRUE(ShowsNoLamp());
  } else {
    EXPECT_TRUE(ShowsLamp(c.rank));
  }
  EXPECT_TRUE(ShowsNumber(PaidMeter, Text(Game.lastWin).c_str()));
  EXPECT_TRUE(ShowsNumber(BankrollMeter, Text(Game.credits).c_str()));
  EXPECT_TRUE(ShowsNumber(BetMeter, "0"));
  EXPECT_TRUE(ShowsBetPanel(3));
  ExpectButtons(ButtonUp, ButtonUp, ButtonDisabled);
}

INSTANTIATE_TEST_SUITE_P(Ranks, EndOfHandTest, ::testing::ValuesIn(RankCases),
                         [](const ::testing::TestParamInfo<RankCase>& param) {
                           // GoogleTest allows only letters, digits and underscores here, and each
                           // name must be unique.
                           return std::string(param.param.name);
                         });

TEST_F(ControllerTest, AFullHouseAtFiveCoinsPaysFortyFiveAndKeepsItsLampLit) {
  SetDrawingHand({47, 21, 29, 3, 8}, {1, 1, 1, 1, 1}, 5);
  PressButton(DealDrawButton);
  EXPECT_EQ(Game.lastWin, 45);
  // 1000 - 5 + 45.
  EXPECT_EQ(Game.credits, 1040);
  EXPECT_TRUE(ShowsLamp(FullHouse));
  // A full repaint must rebuild the lamp from the state, not lose it; only the next bet puts it
  // out.
  RepaintTable();
  EXPECT_TRUE(ShowsLamp(FullHouse));
  PressButton(BetOneButton);
  EXPECT_TRUE(ShowsNoLamp());
}

TEST_F(ControllerTest, ABetOutsideTheTableFromADamagedGamePaysNothing) {
  // A rank has payouts for bets 0 to 5 only, so each of these would read outside its row.
  for (const int32_t bet : {6, 99, -1}) {
    SetDrawingHand({26, 38, 37, 36, 35}, {1, 1, 1, 1, 1}, bet);
    // Taken after the bet has been subtracted, so an equal value afterwards means that nothing was
    // paid.
    const int32_t credits = Game.credits;
    PressButton(DealDrawButton);
    EXPECT_EQ(Game.lastRank, RoyalFlush) << bet;
    EXPECT_EQ(Game.lastWin, 0) << bet;
    EXPECT_EQ(Game.credits, credits) << bet;
  }
}

// What the out-of-money notice found when it opened.
struct NoticeSeen {
  // The defaults of -1 are values the notice wouldn't give, so a field left unset shows up as a
  // failure. The count tells whether the box opened at all and whether it opened once.
  int count = 0;
  std::string caption;
  std::string text;
  int32_t credits = -1;
  bool metersShowZero = false;
  int kind = -1;
  int icon = -1;
  int mainWindowEnabled = -1;
};
// Global because the box observer is a plain function; each test that uses it resets it first.
NoticeSeen Notice;

// Runs while the box is open, so it sees the credits, meters and main window as they are before
// the refill.
void RecordNotice(const BoxRecord& box) {
  ++Notice.count;
  Notice.caption = box.caption;
  Notice.text = box.text;
  Notice.kind = box.kind;
  Notice.icon = box.icon;
  Notice.mainWindowEnabled = WindowIsEnabled(MainWindowHandle);
  Notice.credits = Game.credits;
  Notice.metersShowZero = ControllerTest::MetersShowZero();
}

TEST_F(ControllerTest, ALostLastCreditIsRefilledAfterTheNotice) {
  // The setup below bets this one credit, so the losing hand leaves nothing and the notice must
  // open.
  Game.credits = 1;
  Game.stats[LosingHand] = 2;
  SetDrawingHand({12, 43, 3, 21, 1}, {1, 1, 1, 1, 1}, 1);
  ASSERT_TRUE(ShowsNumber(BetMeter, "1"));
  Notice = NoticeSeen{};
  HeadlessSetBoxObserver(RecordNotice);
  PressButton(DealDrawButton);
  HeadlessSetBoxObserver(nullptr);

  ASSERT_EQ(Notice.count, 1);
  EXPECT_EQ(Notice.caption, "Attention!");
  EXPECT_EQ(Notice.text,
            "You're out of money!  Luckily, however, the casino has decided to forward you "
            "another $500 so that you can keep playing.");
  // An information box owned by the main window, which it disables while it
  // shows: modal to the program only, not to the whole system.
  EXPECT_EQ(Notice.kind, ModalOwner);
  EXPECT_EQ(Notice.icon, IconInformation);
  EXPECT_EQ(Notice.mainWindowEnabled, 0);
  EXPECT_EQ(Notice.credits, 0);
  EXPECT_TRUE(Notice.metersShowZero);
  // The refill comes only after the notice closes: the observer saw 0 credits, and now there are
  // 500.
  EXPECT_EQ(Game.credits, 500);
  EXPECT_EQ(Game.lastWin, 0);
  EXPECT_EQ(Game.stats[LosingHand], 3);
  EXPECT_EQ(Game.stats[HandStatsTotal], 1);
  EXPECT_EQ(SoundIds(), (std::vector<int>{ButtonSound, LosingSound}));
  EXPECT_TRUE(ShowsNumber(BankrollMeter, "500"));
  ExpectButtons(ButtonUp, ButtonUp, ButtonDisabled);
}

TEST_F(ControllerTest, AWinningLastHandNeedsNoRefill) {
  Game.credits = 1;
  SetDrawingHand({12, 43, 38, 21, 1}, {1, 1, 1, 1, 1}, 1);
  Notice = NoticeSeen{};
  HeadlessSetBoxObserver(RecordNotice);
  PressButton(DealDrawButton);
  HeadlessSetBoxObserver(nullptr);
  EXPECT_EQ(Notice.count, 0);
  // The credit was bet, leaving 0, and the pair of kings pays 1 for one coin. The check for an
  // empty bankroll must therefore come after the payout.
  EXPECT_EQ(Game.credits, 1);
}

TEST_F(ControllerTest, AutoHoldLeavesAPairOfTensAlone) {
  Game.autoHold = 1;
  // The bet comes first because it enables Deal/Draw; the generator state is chosen last, right
  // before the deal that uses it.
  PressButton(BetOneButton);
  StateForDeal([](const std::vector<CardCode>& hand) { return OnlyAPairOf(hand, 9); });
  PressButton(DealDrawButton);
  ExpectHolds({0, 0, 0, 0, 0});
  EXPECT_EQ(Game.lastRank, LosingHand);
}

TEST_F(ControllerTest, AutoHoldHoldsExactlyThePairOfJacks) {
  Game.autoHold = 1;
  PressButton(BetOneButton);
  StateForDeal([](const std::vector<CardCode>& hand) { return OnlyAPairOf(hand, 10); });
  PressButton(DealDrawButton);
  std::vector<int> jacks;
  for (int place = 0; place < CardPlaceCount; ++place) {
    // The expected holds are built from the cards actually dealt, since the pair may lie in any
    // two places.
    jacks.push_back(Face(Game.cards[place]) == 10 ? 1 : 0);
  }
  EXPECT_EQ(std::count(jacks.begin(), jacks.end(), 1), 2);
  ExpectHolds(jacks);
  // Holding the pair doesn't rate the hand yet: the rank and its lamp wait for the draw.
  EXPECT_EQ(Game.lastRank, LosingHand);
}

TEST_F(ControllerTest, WithoutAutoHoldAPairOfJacksIsNotHeld) {
  PressButton(BetOneButton);
  // The same kind of hand as in the test before it, so the setting alone makes the difference.
  StateForDeal([](const std::vector<CardCode>& hand) { return OnlyAPairOf(hand, 10); });
  PressButton(DealDrawButton);
  ExpectHolds({0, 0, 0, 0, 0});
}

}  // namespace
