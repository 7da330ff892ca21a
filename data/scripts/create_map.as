// The stage map: not built yet. Entering the map only leaves a note in the log.
void Create_Map()
{
    sLog.Print("Create_Map: the stage map has no content yet\n");
}
