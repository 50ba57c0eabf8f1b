// ladder: plays levels of the computer against each other, two Orvane processes speaking the
// gomoku protocol, from fixed balanced openings with each side playing both colours, and prints
// each level's score against the one below it (and the last against any given with --against).
//
//   ladder [--openings N] [--plot FILE.png] [--against LEVEL]... [--floor PERCENT] PROGRAM
//          LEVEL LEVEL...
//
// A level is a class, WIDTH/DEPTH (sent as INFO width and INFO max_depth), or a named level
// (sent as INFO level NAME).
//
// The openings are the centre stone, a second stone beside it (straight or diagonal) and a third
// stone of the first colour near them; from each the games are played once with each class
// taking the second colour, the one to move. A game ends at a five or on a full board (a draw).
// With --plot the table also becomes a bar chart, drawn by gnuplot. With --floor the last level
// must score at least PERCENT in each of its pairs; otherwise the ladder names the pairs below
// it and exits with status 1, so that a test fails when the strongest level loses its strength.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "child_process.h"

namespace {

constexpr int kSide = 15;

struct Stone {
  int x, y, colour;
};
// A level as the command line names it.
struct Class {
  std::string name;
};

std::string InfoLines(const Class& level) {
  int width = 0, depth = 0;
  if (std::sscanf(level.name.c_str(), "%d/%d", &width, &depth) == 2)
    return "INFO width " + std::to_string(width) + "\nINFO max_depth " + std::to_string(depth) +
           "\n";
  return "INFO level " + level.name + "\n";
}
struct Score {
  int wins = 0, losses = 0, draws = 0;
};

struct Pair {
  Class upper, lower;
};

double Percent(const Score& score) {
  const double games = score.wins + score.losses + score.draws;
  return 100.0 * (score.wins + 0.5 * score.draws) / games;
}

// Twelve third stones for each of the two second stones, all within two cells of the centre.
std::vector<std::vector<Stone>> Openings(size_t count) {
  const Stone seconds[] = {{8, 7, 2}, {8, 6, 2}};
  const int thirds[][2] = {{7, 5}, {9, 5}, {6, 6}, {9, 7}, {5, 7}, {7, 9},
                           {9, 9}, {6, 8}, {5, 9}, {8, 9}, {6, 5}, {9, 8}};
  std::vector<std::vector<Stone>> openings;
  for (const Stone& second : seconds) {
    for (const auto& third : thirds) {
      if (third[0] == second.x && third[1] == second.y) continue;
      openings.push_back({{7, 7, 1}, second, {third[0], third[1], 1}});
    }
  }
  openings.resize(std::min(count, openings.size()));
  return openings;
}

bool Fives(const int board[kSide][kSide], int x, int y) {
  const int steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
  for (const auto& step : steps) {
    int run = 1;
    for (int sign : {1, -1}) {
      for (int k = 1;; ++k) {
        const int cx = x + sign * k * step[0], cy = y + sign * k * step[1];
        if (cx < 0 || cy < 0 || cx >= kSide || cy >= kSide || board[cy][cx] != board[y][x]) break;
        ++run;
      }
    }
    if (run >= 5) return true;
  }
  return false;
}

class Player {
 public:
  Player(const std::string& program, Class strength) : m_process(program) {
    Ask("START 15");
    m_process.Send(InfoLines(strength));
  }
  std::string Ask(const std::string& command) {
    m_process.Send(command + "\n");
    std::string line;
    if (!m_process.ReadLine(line)) {
      std::fprintf(stderr, "ladder: no answer to %s\n", command.c_str());
      std::exit(1);
    }
    return line;
  }

 private:
  ChildProcess m_process;
};

// 1: the first player won, 2: the second, 0: a draw.
int Play(const std::string& program, Class first, Class second, const std::vector<Stone>& opening) {
  // The side to move after the opening plays the second colour.
  Player players[2] = {Player(program, first), Player(program, second)};
  int board[kSide][kSide] = {};
  std::string block[2] = {"BOARD\n", "BOARD\n"};
  for (const Stone& stone : opening) {
    board[stone.y][stone.x] = stone.colour;
    for (int p = 0; p < 2; ++p) {
      const bool own = (stone.colour == 2) == (p == 0);
      block[p] += std::to_string(stone.x) + "," + std::to_string(stone.y) + (own ? ",1\n" : ",2\n");
    }
  }
  int mover = 0, stones = static_cast<int>(opening.size());
  std::string answer = players[0].Ask(block[0] + "DONE");
  bool secondStarted = false;
  for (;;) {
    int x = -1, y = -1;
    if (std::sscanf(answer.c_str(), "%d,%d", &x, &y) != 2 || x < 0 || y < 0 || x >= kSide ||
        y >= kSide || board[y][x] != 0) {
      std::fprintf(stderr, "ladder: bad answer '%s'\n", answer.c_str());
      std::exit(1);
    }
    board[y][x] = mover == 0 ? 2 : 1;
    if (Fives(board, x, y)) return mover + 1;
    if (++stones == kSide * kSide) return 0;
    const std::string cell = std::to_string(x) + "," + std::to_string(y);
    mover = 1 - mover;
    if (mover == 1 && !secondStarted) {
      block[1] += cell + ",2\n";
      answer = players[1].Ask(block[1] + "DONE");
      secondStarted = true;
    } else {
      answer = players[mover].Ask("TURN " + cell);
    }
  }
}

void Plot(const std::string& path, const std::vector<Pair>& pairs,
          const std::vector<Score>& scores) {
  const std::string data = path + ".dat";
  FILE* table = std::fopen(data.c_str(), "w");
  for (size_t k = 0; k < scores.size(); ++k) {
    const Score& s = scores[k];
    const double games = s.wins + s.losses + s.draws;
    std::fprintf(table, "\"%s vs %s\" %.1f\n", pairs[k].upper.name.c_str(),
                 pairs[k].lower.name.c_str(), 100.0 * (s.wins + 0.5 * s.draws) / games);
  }
  std::fclose(table);
  const std::string script =
      "set terminal pngcairo size 800,460\nset output '" + path +
      "'\nset title 'Each level against the one below it'\nset ylabel 'score (%)'\n"
      "set yrange [0:100]\nset xtics rotate by -25\nset style fill solid 0.6\nset boxwidth "
      "0.6\nset grid ytics\nset key outside top center horizontal\nset rmargin 12\n"
      "plot 50 title 'even' dashtype 2 lc 'gray', '" +
      data + "' using 0:2:xtic(1) with boxes title 'score' lc 'dark-green'\n";
  FILE* gnuplot = popen("gnuplot", "w");
  if (gnuplot == nullptr) return;
  std::fputs(script.c_str(), gnuplot);
  pclose(gnuplot);
  std::remove(data.c_str());
}

// Both colours from every opening; the score counts for the upper level.
Score PlayPair(const std::string& program, const Pair& pair, size_t openings) {
  Score score;
  for (const auto& opening : Openings(openings)) {
    for (int upperFirst : {0, 1}) {
      const Class& first = upperFirst ? pair.upper : pair.lower;
      const Class& second = upperFirst ? pair.lower : pair.upper;
      const int winner = Play(program, first, second, opening);
      const int upperWinner = upperFirst ? 1 : 2;
      if (winner == 0)
        ++score.draws;
      else if (winner == upperWinner)
        ++score.wins;
      else
        ++score.losses;
    }
  }
  return score;
}

}  // namespace

int main(int argc, char** argv) {
  size_t openings = 24;
  std::string plot;
  std::vector<Class> against;
  double floor = 0;
  int arg = 1;
  for (; arg + 1 < argc && argv[arg][0] == '-'; arg += 2) {
    if (std::strcmp(argv[arg], "--openings") == 0)
      openings = std::strtoul(argv[arg + 1], nullptr, 10);
    if (std::strcmp(argv[arg], "--plot") == 0) plot = argv[arg + 1];
    if (std::strcmp(argv[arg], "--against") == 0) against.push_back({argv[arg + 1]});
    if (std::strcmp(argv[arg], "--floor") == 0) floor = std::strtod(argv[arg + 1], nullptr);
  }
  if (argc - arg < 3) {
    std::fputs(
        "usage: ladder [--openings N] [--plot FILE.png] [--against LEVEL]... [--floor PERCENT] "
        "PROGRAM LEVEL LEVEL...\n",
        stderr);
    return 2;
  }
  const std::string program = argv[arg++];
  std::vector<Class> levels;
  for (; arg < argc; ++arg)
    levels.push_back({argv[arg]});
  std::vector<Pair> pairs;
  for (size_t k = 0; k + 1 < levels.size(); ++k)
    pairs.push_back({levels[k + 1], levels[k]});
  for (const Class& lower : against)
    pairs.push_back({levels.back(), lower});
  std::printf("| level | against | won | lost | drawn | score |\n|---|---|---|---|---|---|\n");
  std::fflush(stdout);
  std::vector<Score> scores;
  for (const Pair& pair : pairs) {
    const Score score = PlayPair(program, pair, openings);
    std::printf("| %s | %s | %d | %d | %d | %.0f%% |\n", pair.upper.name.c_str(),
                pair.lower.name.c_str(), score.wins, score.losses, score.draws, Percent(score));
    std::fflush(stdout);
    scores.push_back(score);
  }
  if (!plot.empty()) Plot(plot, pairs, scores);
  int status = 0;
  for (size_t k = 0; k < pairs.size(); ++k) {
    if (pairs[k].upper.name != levels.back().name || Percent(scores[k]) >= floor) continue;
    std::fprintf(stderr, "ladder: %s scored %.0f%% against %s, below the floor of %.0f%%\n",
                 pairs[k].upper.name.c_str(), Percent(scores[k]), pairs[k].lower.name.c_str(),
                 floor);
    status = 1;
  }
  return status;
}
