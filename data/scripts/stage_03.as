// Airport of stage 3: not built yet. Preparing one of its levels only
// leaves a note in the log.
void Create_Stage_03()
{
    sLog.Print("Create_Stage_03: stage 3 has no airport yet\n");
}
