/*
 * Fills a record of factory functions, so that its user can create either solid as a plain shape
 * pointer without naming the concrete class.
 */
#include "commands/parametric_makers.h"

#include "shapes/surfaces/rvsurf.h"
#include "shapes/surfaces/tcsurf.h"

namespace tarn {

parametricQuadrics ParametricQuadricMakers() {
    parametricQuadrics makers;
    makers.sphere = [](float r) -> std::unique_ptr<shape> { return std::make_unique<sphere>(r); };
    makers.cylinder = [](float r, float h) -> std::unique_ptr<shape> {
        return std::make_unique<cylinder>(r, h);
    };
    return makers;
}

}  // namespace tarn
