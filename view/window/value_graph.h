// The value of each position of a reviewed game, as a line from move to move: up where black
// stands better, down where white does, the middle even. It paints the values the window's model
// gives and marks the move shown.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

namespace orvane::view {

class ValueGraph : public QWidget {
  Q_OBJECT

 public:
  explicit ValueGraph(QWidget* parent = nullptr);

  // values: -1 to 1 for each move played, none where a move has no value; shown: the entry of
  // the move shown, or -1 for the last.
  void Show(std::vector<std::optional<double>> values, int32_t shown);
  const std::vector<std::optional<double>>& Values() const { return m_values; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointF PointOf(size_t move, double value) const;

  std::vector<std::optional<double>> m_values;
  int32_t m_shown = -1;
};

}  // namespace orvane::view
