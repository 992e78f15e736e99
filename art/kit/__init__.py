"""Drawing helpers that the atlases share."""
