// Airport of stage 10: not built yet. Preparing one of its levels only
// leaves a note in the log.
void Create_Stage_10()
{
    sLog.Print("Create_Stage_10: stage 10 has no airport yet\n");
}
