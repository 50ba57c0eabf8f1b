// The end of a game over the board: who won and where the five lies, with New game and Take back
// at hand. It sits at the top or the bottom of the board, which lays it out, away from the five;
// the main window shows and hides it.
#pragma once

#include <QFrame>
#include <functional>
#include <utility>
#include <vector>

#include "core/commands.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orvane::view {

class GameOverBanner : public QFrame {
  Q_OBJECT

 public:
  GameOverBanner(QWidget* board, const std::function<void()>& newGame,
                 const std::function<void()>& takeBack);

  // Shows the text at the board's top, or at its bottom, or hides the banner when it is empty.
  void ShowText(const QString& text, bool atBottom = false);
  QString Text() const;
  // The buttons' labels, in the language in force.
  void SetTexts();

 private:
  QLabel* m_text;
  std::vector<std::pair<Command, QPushButton*>> m_buttons;
  QVBoxLayout* m_place;  // the board's layout, which holds the banner
};

}  // namespace orvane::view
