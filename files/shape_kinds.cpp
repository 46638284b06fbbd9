#include "files/shape_kinds.h"

#include <vector>

#include "files/record_readers.h"
#include "shapes/curves/ellipse.h"
#include "shapes/curves/pmspline.h"
#include "shapes/curves/rbspline.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/dcircle.h"
#include "shapes/discrete/dcyl_cone.h"
#include "shapes/discrete/dpoints.h"
#include "shapes/discrete/dsphere.h"
#include "shapes/discrete/facet.h"
#include "shapes/discrete/frm_obj.h"
#include "shapes/discrete/gen_dsurf.h"
#include "shapes/discrete/lbld_points.h"
#include "shapes/discrete/multi_curve.h"
#include "shapes/discrete/poly_curve.h"
#include "shapes/discrete/pwl_curve.h"
#include "shapes/dummy_shape.h"
#include "shapes/surfaces/pmsurf.h"
#include "shapes/surfaces/rbsurf.h"
#include "shapes/surfaces/rvsurf.h"
#include "shapes/surfaces/tcsurf.h"

namespace tarn {
namespace {

using namespace records;
using k = kindCode;

// One row per kind, in code order (adding a kind: the steps at the top of shape_kinds.h).
// code, alert name, image factory, raw image size, listing name; shape-file keyword and reader.
// A shape-file record of no kind of its own has no image part but its code and a name.
constexpr shapeKind kShapeKinds[] = {
    {{k::dummyShape, "dummy shape", ReadDummyShapeRecord, 108, "Dummy Shape"}, nullptr, nullptr},
    {{k::dpoints, "dpoints", ReadDpointsRecord, 112, "dpoints"}, "POINTS", RefuseRecord},
    {{k::lbldPoints, "lbldPoints", ReadLbldPointsRecord, 116, "lbldPoints"}, "LABELS", ReadLabels},
    {{k::frmObj, "frmObj", ReadFrmObjRecord, 128, "frmObj"}, nullptr, nullptr},
    {{k::polyCurve, "polyCurve", ReadPolyCurveRecord, 124, "polyCurve"},
     "POLYCURVE",
     ReadPolyCurve},
    {{k::pwlCurve, "pwlCurve", ReadPwlCurveRecord, 132, "pwlCurve"}, nullptr, nullptr},
    {{k::multiCurve, "multiCurve", ReadMultiCurveRecord, 120, "multiCurve"},
     "MULTICURVE",
     ReadMultiCurve},
    {{k::dcircle, "dcircle", ReadDcircleRecord, 132, "dcircle"}, "DCIRCLE", ReadDcircle},
    {{k::ellipse, "ellipse", ReadEllipseRecord, 148, "ellipse"}, "ELLIPSE", ReadEllipse},
    {{k::circle, "circle", ReadCircleRecord, 148, "circle"}, "CIRCLE", ReadCircle},
    {{k::pmspline, "pmspline", ReadPmsplineRecord, 180, "parametric spline"},
     "PMSPLINE",
     ReadPmspline},
    {{k::rbspline, "rbspline", ReadRbsplineRecord, 200, "rational B-spline"},
     "RBSPLINE",
     ReadRbspline},
    {{k::bzcurve, "Bezier curve", nullptr, 0, nullptr}, "BZCURVE", ReadBzcurve},
    {{k::bspline, "uniform B-spline", nullptr, 0, nullptr}, "BSPLINE", ReadBspline},
    {{k::block, "block", ReadBlockRecord, 204, "block"}, "BLOCK", ReadBlock},
    {{k::skewBlock, "skew block", nullptr, 0, nullptr}, "SKEWBLOCK", RefuseRecord},
    {{k::facet, "facet", ReadFacetRecord, 200, "facet"}, "FACET", ReadFacet},
    {{k::genDsurf, "genDsurf", ReadGenDsurfRecord, 192, "genDsurf"}, nullptr, nullptr},
    {{k::dsphere, "dsphere", ReadDsphereRecord, 200, "dsphere"}, "DSPHERE", ReadDsphere},
    {{k::dcone, "dcone", ReadDconeRecord, 208, "dcone"}, "DCONE", ReadDcone},
    {{k::dcylinder, "dcylinder", ReadDcylinderRecord, 208, "dcylinder"},
     "DCYLINDER",
     ReadDcylinder},
    {{k::tcsurf, "tcsurf", ReadTcsurfRecord, 244, "tcsurf"}, nullptr, nullptr},
    {{k::cylinder, "cylinder", ReadCylinderRecord, 252, "cylinder"}, "CYLINDER", RefuseRecord},
    {{k::rvsurf, "rvsurf", ReadRvsurfRecord, 280, "rvsurf"}, nullptr, nullptr},
    {{k::sphere, "sphere", ReadSphereRecord, 284, "sphere"}, "SPHERE", ReadSphere},
    {{k::pmsurf, "pmsurf", ReadPmsurfRecord, 268, "parametric spline surface"},
     "PMSURF",
     ReadPmsurf},
    {{k::rbsurf, "rbsurf", ReadRbsurfRecord, 288, "rational B-spline surface"},
     "RBSURF",
     ReadRbsurf},
    {{k::bzsurf, "Bezier surface", nullptr, 0, nullptr}, "BZSURF", ReadBzsurf},
    {{k::bssurf, "B-spline surface", nullptr, 0, nullptr}, "BSSURF", RefuseRecord},
};

}  // namespace

std::span<const shapeKind> ShapeKinds() { return kShapeKinds; }

const shapeKind* FindShapeKind(kindCode code) {
    for (const shapeKind& kind : kShapeKinds)
        if (kind.record.code == code) return &kind;
    return nullptr;
}

std::span<const shapeRecordKind> ShapeRecordKinds() {
    static const std::vector<shapeRecordKind> imageKinds = [] {
        std::vector<shapeRecordKind> kinds;
        for (const shapeKind& kind : kShapeKinds)
            if (kind.record.read != nullptr) kinds.push_back(kind.record);
        return kinds;
    }();
    return imageKinds;
}

void RegisterShapeKinds() { FixRecordKinds(ShapeRecordKinds()); }

}  // namespace tarn
