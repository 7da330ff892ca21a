// Airport of stage 4: not built yet. Preparing one of its levels only
// leaves a note in the log.
void Create_Stage_04()
{
    sLog.Print("Create_Stage_04: stage 4 has no airport yet\n");
}
