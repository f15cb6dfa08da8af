// The game library's anchor, so the library exists before its first class does.
