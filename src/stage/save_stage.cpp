/*
 * Snapshots the stage into a file at the path DataFile gives for kScreenFile and paints it back.
 * SaveStage writes the StageView composite from row kSavedStageTop down; RestoreStage copies the
 * file onto the canvas at column 1 of that row; RemoveSavedStage deletes the file.
 */
#include "stage/save_stage.h"

#include <system_error>

#include "draw/drawing_state.h"
#include "raster/bmp_file.h"
#include "raster/data_file.h"
#include "stage/stage_view.h"

bool SaveStage(const DrawingState& s, int windowWidth)
{
    const auto path = DataFile(s, kScreenFile);
    // Below 3 pixels, the snapshot would have no width.
    if (!path || windowWidth < 3)
        return false;
    Bitmap snapshot(windowWidth - 2, kSavedStageHeight, kTeal);
    snapshot.copyFrom(StageView(s), 1, kSavedStageTop, windowWidth - 3, kSavedStageHeight, 0, 0);
    return WriteBmp(snapshot, *path);
}

bool RestoreStage(DrawingState& s)
{
    const auto path = DataFile(s, kScreenFile);
    if (!path)
        return false;
    const auto snapshot = ReadBmp(*path);
    if (!snapshot)
        return false;
    s.stage.canvas.copyFrom(*snapshot, 0, 0, snapshot->width(), snapshot->height(), 1, kSavedStageTop);
    return true;
}

void RemoveSavedStage(const DrawingState& s)
{
    if (const auto path = DataFile(s, kScreenFile)) {
        std::error_code ignored;
        std::filesystem::remove(*path, ignored);
    }
}
