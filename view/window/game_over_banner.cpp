/*
 * Lays a frame with a message and two command buttons over the board. A layout installed on the
 * board holds it at the top or bottom edge, and ShowText sets message, edge and visibility
 * together. The commands stored beside the buttons let SetTexts label them again after a change of
 * language.
 */
#include "window/game_over_banner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/commands.h"

namespace orvane::view {

// The board must have no layout yet, since a widget takes only one.
GameOverBanner::GameOverBanner(QWidget* board, const std::function<void()>& newGame,
                               const std::function<void()>& takeBack)
    : QFrame(board), m_text(new QLabel), m_place(new QVBoxLayout(board)) {
  setObjectName("gameOverBanner");
  setStyleSheet(
      "#gameOverBanner { background: rgba(24, 24, 24, 220); border-radius: 8px; }"
      "#gameOverBanner QLabel { color: white; font-weight: bold; }");
  m_text->setWordWrap(true);
  m_text->setAlignment(Qt::AlignCenter);
  auto* buttons = new QHBoxLayout;
  for (const auto& [command, run] :
       {std::pair{Command::kNewGame, newGame}, std::pair{Command::kTakeBack, takeBack}}) {
    auto* button = new QPushButton;
    // A click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, run);
    buttons->addWidget(button);
    m_buttons.emplace_back(command, button);
  }
  SetTexts();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_text);
  layout->addLayout(buttons);
  // The board holds the banner in the middle of its top or bottom edge.
  m_place->addWidget(this, 0, Qt::AlignHCenter | Qt::AlignTop);
  hide();
}

void GameOverBanner::SetTexts() {
  for (const auto& [command, button] : m_buttons)
    button->setText(QString::fromStdString(PlainLabel(CommandOf(command))));
}

void GameOverBanner::ShowText(const QString& text, bool atBottom) {
  m_text->setText(text);
  m_place->setAlignment(this, Qt::AlignHCenter | (atBottom ? Qt::AlignBottom : Qt::AlignTop));
  setVisible(!text.isEmpty());
}

// Tests isHidden, not isVisible, so the text is also given while the window itself is not yet
// shown.
QString GameOverBanner::Text() const {
  return isHidden() ? QString() : m_text->text();
}

}  // namespace orvane::view
