// Airport of stage 7: not built yet. Preparing one of its levels only
// leaves a note in the log.
void Create_Stage_07()
{
    sLog.Print("Create_Stage_07: stage 7 has no airport yet\n");
}
