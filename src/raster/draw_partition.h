// DrawPartition: paints the partition or ordinary whose code is in `partition`. Fill mode 1
// divides the field between the field tinctures; fill mode 0 lays the ordinary in the current
// group's tincture. Codes without a shape paint nothing.
#pragma once

struct RasterState;

// Partition and ordinary codes.
enum PartitionCode : int {
    kPartitionFess = 0,
    kPartitionBend = 1,
    kPartitionBendSinister = 2,
    kPartitionPale = 3,
    kPartitionChevron = 4,
    kPartitionCross = 5,
    kPartitionSaltire = 6,
    kPartitionQuarterly = 7,
    kPartitionBarry = 8,
    kPartitionPaly = 9,
    kPartitionBendy = 10,
    kPartitionChevronny = 11,
    kPartitionFlaunches = 12,
    kPartitionChevronels = 14,
    kPartitionChief = 16,
    kPartitionLabel = 18,
    kPartitionBordure = 19,
    kPartitionCanton = 20,
    kPartitionPallets = 21,
    kPartitionBendlets = 22,
    kPartitionChequy = 23,
    kPartitionPile = 24,
    kPartitionOrle = 25,
    kPartitionTressure = 26,
    kPartitionRibbon = 27,
    kPartitionBaton = 28,
    kPartitionCrancelin = 29,
    kPartitionPall = 30,
    kPartitionPallReversed = 31,
    kPartitionChainsOfNavarre = 32,
    kPartitionBracedChevronels = 33,
};

void DrawPartition(RasterState& s, int fillMode);
