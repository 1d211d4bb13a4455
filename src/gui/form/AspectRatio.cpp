#include "encoder/EncoderChoices.h"
#include "form/ControllerState.h"
#include "form/TessorController.h"
#include "widgets/PopUp.h"

#include <QLineEdit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{

// Largest term an H.264 stream can carry (sar_width and sar_height are 16 bits).
constexpr std::int64_t maxSarTerm = 65535;

struct DisplayRatio {
    int widthFactor;
    int heightFactor;
};

// Multipliers of the source width and height for each display aspect ratio of the popup;
// square pixels are handled before this is asked.
DisplayRatio displayRatioForTag(int tag)
{
    switch (static_cast<DisplayAspect>(tag)) {
    case DisplayAspect::Ratio4x3:
        return {3, 4};
    case DisplayAspect::Ratio16x9:
        return {9, 16};
    case DisplayAspect::Ratio178:
        return {50, 89}; // 89:50
    case DisplayAspect::Ratio235:
        return {20, 47}; // 47:20
    default:
        return {1, 1};
    }
}

// Euclid with C++'s truncating division: the divisor that ends it carries a sign, which the
// later divisions cancel, so a -1 x -1 placeholder size still reduces to the ratio's own terms.
std::int64_t signedGcd(std::int64_t dividend, std::int64_t divisor)
{
    std::int64_t remainder = dividend % divisor;
    while (remainder != 0) {
        dividend = divisor;
        divisor = remainder;
        remainder = dividend % divisor;
    }
    return divisor;
}

std::int64_t halfAwayFromZero(std::int64_t value)
{
    const double half = static_cast<double>(value) / 2.0;
    return static_cast<std::int64_t>(half > 0 ? std::trunc(half + 0.5) : std::trunc(half - 0.5));
}

bool needsHalving(std::int64_t term)
{
    // Terms past what the stream can carry are halved; a negative one from a nonsensical size that
    // would not even fit the stored integer is brought into range the same way.
    return term > maxSarTerm || term < std::numeric_limits<std::int32_t>::min();
}

} // namespace

// The sample aspect ratio at which the source's pixels fill the chosen display shape:
// (height * its factor) : (width * its factor), in lowest terms. Products are taken in 64
// bits so very large sources still give the right ratio instead of a wrapped one.
void TessorController::changeSAR(QObject *)
{
    if (sourceFileBox->text().isEmpty() || destFileBox->text().isEmpty())
        return;

    ControllerState &state = controllerState();
    const int tag = ARAutoCalc->selectedTag();
    std::int64_t x = 1;
    std::int64_t y = 1;
    if (tag != tagOf(DisplayAspect::Square)) {
        const DisplayRatio ratio = displayRatioForTag(tag);
        const std::int64_t w = std::int64_t{ratio.widthFactor} * state.sourceWidth;
        if (w == 0)
            return;
        const std::int64_t h = std::int64_t{ratio.heightFactor} * state.sourceHeight;
        const std::int64_t g = signedGcd(h, w);
        x = h / g;
        y = w / g;
        // Halving approaches the ratio without keeping it exactly; it only matters for
        // sizes whose reduced terms are huge, where the difference does not show.
        while (needsHalving(x) || needsHalving(y)) {
            x = halfAwayFromZero(x);
            y = halfAwayFromZero(y);
        }
    }

    state.sarXValue = static_cast<int>(x);
    state.sarYValue = static_cast<int>(y);
    updateSARXStepper();
    updateSARYStepper();
}
