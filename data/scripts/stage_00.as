// Airport of the tutorial stage (flight school): not built yet. Preparing one
// of its levels only leaves a note in the log.
void Create_Stage_00()
{
    sLog.Print("Create_Stage_00: the tutorial stage has no airport yet\n");
}
