# file 10765 of QVXAgent
channel metric queue report metric host module commit value role table rollback rollback interval 52686
thread agent role config warning field stream counter query patch schema 55151
counter value record request timeout rollback commit schema patch interval batch timeout update 36338
queue role pool index channel window agent schema config port query metric server table 32076
cache metric session pool patch 34529
gauge user debug schema agent trace buffer 29622
session request access table module host response schema warning field table report thread 57048
schema metric erro