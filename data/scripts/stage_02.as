// Airport of stage 2: not built yet. Preparing one of its levels only
// leaves a note in the log.
void Create_Stage_02()
{
    sLog.Print("Create_Stage_02: stage 2 has no airport yet\n");
}
