// The choice before play goes on from a replayed move: the person's colour and the computer's
// level, the present ones chosen, so that Enter alone goes on; the question above says what the
// choice means as it changes.
#include <algorithm>

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/commands.h"
#include "core/play_on.h"
#include "core/translation.h"
#include "window/main_window.h"

namespace orvane::view {

std::optional<PlayOnChoice> MainWindow::ChoosePlayOn(const PlayOnChoice& present) {
  QDialog dialog(this);
  dialog.setObjectName("playOnChoice");
  dialog.setWindowTitle("Orvane");
  auto* question = new QLabel(&dialog);
  question->setWordWrap(true);
  auto* colour = new QComboBox(&dialog);
  colour->setObjectName("playOnColour");
  colour->setAccessibleName(Translate("You"));
  for (const int32_t side : {1, 2})
    colour->addItem(QString::fromStdString(PlayOnSideText(m_core, side)), side);
  colour->setCurrentIndex(present.personColour == 2 ? 1 : 0);
  auto* level = new QComboBox(&dialog);
  level->setObjectName("playOnLevel");
  level->setAccessibleName(QString::fromStdString(PlainMenuTitle(Menu::kStrength)));
  const std::vector<const Level*> levels = PlayOnLevels(m_core);
  for (size_t k = 0; k < levels.size(); ++k) {
    level->addItem(QString::fromStdString(PlayOnLevelText(m_core, levels[k])));
    if (levels[k] == present.level) level->setCurrentIndex(static_cast<int>(k));
  }
  const auto chosen = [&] {
    return PlayOnChoice{colour->currentData().toInt(),
                        levels[static_cast<size_t>(std::max(0, level->currentIndex()))]};
  };
  const auto ask = [&] {
    question->setText(QString::fromStdString(PlayOnQuestionOf(m_core, chosen())));
  };
  ask();
  connect(colour, &QComboBox::currentIndexChanged, &dialog, ask);
  connect(level, &QComboBox::currentIndexChanged, &dialog, ask);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(question);
  layout->addWidget(colour);
  layout->addWidget(level);
  layout->addWidget(buttons);
  // Enter takes the default, OK; the arrows change the colour, which has the focus, rather than
  // moving it to Cancel.
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  colour->setFocus();
  if (dialog.exec() != QDialog::Accepted) return {};
  return chosen();
}

}  // namespace orvane::view
