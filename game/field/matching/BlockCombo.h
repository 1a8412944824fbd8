#pragma once

namespace Glimmerstep {

/// Counts the shapes of one turn. The n-th scores n times as much.
class BlockCombo {
public:
    int comboCount() const { return m_comboCount; }
    /// Counts one more shape, and returns what it scores.
    int CalcScore(int matchScore, int bonusScore);
    void clear();

private:
    int m_comboCount = 0;
};

} // namespace Glimmerstep
