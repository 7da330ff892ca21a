// Airport of stage 5: not built yet. Preparing one of its levels only
// leaves a note in the log.
void Create_Stage_05()
{
    sLog.Print("Create_Stage_05: stage 5 has no airport yet\n");
}
