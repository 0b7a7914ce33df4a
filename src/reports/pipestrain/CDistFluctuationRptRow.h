#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// One depth row of a page of the depth-wise fluctuation list: the depth text,
// the depth's 0-based position in the base survey (its depth option is
// option depthindex + 1) and one fluctuation text per date of the page.
class CDistFluctuationRptRow {
public:
    const QString& Depth() const { return depth_; }
    void SetDepth(const QString& depth) { depth_ = depth; }
    int16_t depthindex() const { return depthIndex_; }
    void Setdepthindex(int16_t index) { depthIndex_ = index; }

    void AddFluctuation(const QString& text) { fluctuations_ << text; }
    int32_t FluctuationCount() const { return int32_t(fluctuations_.size()); }
    // The text at `position` (1 to FluctuationCount); empty for any other.
    QString Fluctuation(int32_t position) const { return fluctuations_.value(position - 1); }

private:
    QString depth_;
    int16_t depthIndex_ = 0;
    QStringList fluctuations_;
};
