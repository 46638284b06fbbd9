// Stable names of every command the menu panels and the fixed controls run.
//
// A button refers to its command by one of these identifiers; the command modules install the
// functions behind them with commandTree::BindCommand. Items that open a panel carry
// commandId::none.
#pragma once

namespace tarn {

enum class commandId {
    none,
    // --- MAIN ---
    restore,
    // --- CREATE ---
    createBlock,
    createCircle,
    createSphere,
    createCylinder,
    createCone,
    createRectangle,
    createFacet,
    createRevolve,
    createExtrude,
    copyObject,
    readShapes,
    // --- CREATE/POLYGON, CREATE/PWLCURVE ---
    polygonCreate,
    polygonMovePoints,
    polygonSelect,
    pwlCurveCreate,
    pwlCurveToggleParam,
    // --- CREATE/SPLINES ---
    splineOpen,
    splinePeriodic,
    splineClosed,
    splineEditRes,
    splineMoveCtrl,
    splineNewCtrl,
    splineToggleCtrl,
    splineSelect,
    // --- MOVE ---
    moveXYTranslate,
    moveXZTranslate,
    moveYZTranslate,
    moveTranslateVector,
    moveXYRotate,
    moveXZRotate,
    moveYZRotate,
    moveRotateAngle,
    moveNewObject,
    // --- EDIT, EDIT/TEXTURES, EDIT/TRIM ---
    editFontSize,
    affix,
    editRes,
    editDomain,
    editToggleControl,
    textureExisting,
    textureFromFile,
    textureDelete,
    trimSurface,
    trimDomain,
    // --- SAVE ---
    saveObject,
    saveWorld,
    saveEnvironment,
    // --- UTILS ---
    writeShape,
    coordAxes,
    imaDir,
    // --- ANIMATE, ANIMATE/CREATE, ANIMATE/CREATE/PATH ---
    motionStart,
    motionSpeed,
    motionRes,
    motionHideShowPath,
    motionStop,
    motionStartAll,
    motionStopAll,
    selectMoving,
    selectShape,
    motionFrame,
    pathCreate,
    pathSelect,
    // --- ROBOTS, ROBOTS/PATH ---
    robotCreate,
    robotWalk,
    robotSpeed,
    robotHideShowPath,
    robotReset,
    robotSelect,
    robotPathCreate,
    robotPathSelect,
    // --- EXAMPLES ---
    teapot,
    // --- RENDER ---
    depthBuffer,
    lighting,
    localViewer,
    lights,
    newLight,
    material,
    bitPlanes,
    glStatus,
    // --- TESTS ---
    pickShape,
    pickSurface,
    writeText,
    frameMotionTest,
    pathMotionTest,
    // --- fixed controls ---
    viewAll,
    viewObject,
    pointView,
    standardView,
    color,
    hideShow,
    remove,
    shading,
    numberOfViews,
    nextView,
    currentObject,
    currentFrame,
    about,

    count  // number of identifiers; not a command
};

inline constexpr int kCommandCount = static_cast<int>(commandId::count);

}  // namespace tarn
