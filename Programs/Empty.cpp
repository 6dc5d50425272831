// Keeps object libraries that have no sources of their own yet valid.
