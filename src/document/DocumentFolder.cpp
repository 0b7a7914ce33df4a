// The graph-sheet document model: sheets, their paper and frame, the figure
// interface and the figure lists.
