"""Walking a chain step through the real window: Ctrl+E shows a nested forcing chain's summary
in the strip, Right walks its links one by one (the board redrawn at each: the link at hand
stronger, the guesses pencilled in), Left walks back to the summary, and Escape ends it."""

import unittest

from harness import Game, GameTest, wait_for

# The first of tests/data/extreme-puzzles.txt: a Hidden Pair, then a Nested Forcing Chain.
# The main branch's blue, and that blue faded toward white for the lines not at hand.
BLUE = (0, 70, 170)
FADED_BLUE = (178, 199, 229)
PUZZLE = "..6.....48..9...3..2....1.....8.9.1....7.5...7...3..5...2...6..5....8.7..4......1"


class Walk(GameTest):
    def test_the_summary_then_three_links_then_back_and_escape(self):
        with Game(prefs={"hassound": 0}) as g:
            g.answer("ctrl+i", PUZZLE)
            g.key("ctrl+e")
            wait_for(lambda: g.geometry()[3] == 505 + 96, timeout=30, what="the strip")
            g.strip = 96
            x, y, w, h = g.geometry()
            bx, by, side = g.board_box()

            # The strip's first line: the sentence, not the grade that may come in meanwhile.
            def strip(shot):
                return shot.region(x, y + h - 96, w - 20, 15)

            def board(shot):
                return shot.region(x + bx, y + by, side, side)

            first = strip(g.shot())
            # The Hidden Pair carried out, then the nested chain, found on its thread: its
            # summary replaces the sentence in the strip.
            g.key("ctrl+e")
            wait_for(lambda: strip(g.shot()) != first, what="the step carried out")
            done = strip(g.shot())
            g.key("ctrl+e")
            wait_for(lambda: strip(g.shot()) != done, timeout=60, what="the nested chain")
            summary = g.shot()
            g.keep(summary, "walk-summary.png")

            # Three links: at each the strip's sentence and the board change.
            shots = [summary]
            for n in range(3):
                g.key("Right")
                wait_for(lambda: board(g.shot()) != board(shots[-1]), what="link %d drawn" % (n + 1))
                shots.append(g.shot())
                self.assertNotEqual(strip(shots[-1]), strip(shots[-2]), n)
                g.keep(shots[-1], "walk-link%d.png" % (n + 1))
            # The link at hand in the main branch's full blue, every other line faded: fewer
            # full-blue pixels than half the whole chain has (one link may cross the board),
            # and the faded blue appears.
            def blues(shot):
                pixels = board(shot)
                full = sum(1 for p in pixels if p == BLUE)
                faded = sum(1 for p in pixels if all(abs(a - b) <= 2 for a, b in zip(p, FADED_BLUE)))
                return full, faded

            whole, _ = blues(summary)
            for n, shot in enumerate(shots[1:], 1):
                full, faded = blues(shot)
                self.assertGreater(full, 0, n)
                self.assertLess(full, whole / 2, n)
                self.assertGreater(faded, whole / 3, n)
            # Back the three links: the summary again, drawn as it was.
            g.key("Left", "Left", "Left")
            wait_for(lambda: board(g.shot()) == board(summary), what="the summary's board")
            self.assertEqual(strip(g.shot()), strip(summary))

            g.key("Escape")
            g.strip = 0
            wait_for(lambda: g.geometry()[3] == 505, what="the strip to go")
            self.assertEqual(g.quit(), 0)


if __name__ == "__main__":
    unittest.main()
