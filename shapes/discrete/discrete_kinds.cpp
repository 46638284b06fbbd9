/*
 * Ties the point, curve, polyhedron and quadric kinds to their record readers and hands the list
 * to the registry. Each row holds a kind code, its name and the function that reads the rest of a
 * record once the code byte is consumed.
 */
#include "shapes/discrete/discrete_kinds.h"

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
#include "shapes/record_kinds.h"

namespace tarn {

void RegisterDiscreteRecordKinds() {
    // Static, so the rows stay valid after the function returns. A kind added here needs the code
    // that its WriteIma puts out first, or its records would not reach its reader.
    static const shapeRecordKind kinds[] = {
        {kindCode::dpoints, "dpoints", ReadDpointsRecord},
        {kindCode::lbldPoints, "lbldPoints", ReadLbldPointsRecord},
        {kindCode::frmObj, "frmObj", ReadFrmObjRecord},
        {kindCode::polyCurve, "polyCurve", ReadPolyCurveRecord},
        {kindCode::pwlCurve, "pwlCurve", ReadPwlCurveRecord},
        {kindCode::multiCurve, "multiCurve", ReadMultiCurveRecord},
        {kindCode::dcircle, "dcircle", ReadDcircleRecord},
        {kindCode::block, "block", ReadBlockRecord},
        {kindCode::facet, "facet", ReadFacetRecord},
        {kindCode::genDsurf, "genDsurf", ReadGenDsurfRecord},
        {kindCode::dsphere, "dsphere", ReadDsphereRecord},
        {kindCode::dcone, "dcone", ReadDconeRecord},
        {kindCode::dcylinder, "dcylinder", ReadDcylinderRecord},
    };
    RegisterRecordKinds(kinds);
}

}  // namespace tarn
