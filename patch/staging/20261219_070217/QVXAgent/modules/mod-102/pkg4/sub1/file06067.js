# file 6067 of QVXAgent
unter queue 75278
debug user host error table report 4523
timeout cache response thread table value buffer 7978
patch level stream request field client audit field update port value 75669
error role handler user level index module counter thread token report index rollback status 24131
report role level user query pool 61749
session schema pool handler channel field audit session handler audit table 99892
schema value socket gauge counter metric query pool 93187
warning commit socket host access query service service handler queue 77107
cache retry config server socket report config level field module warning timeout service access 40651
debug level debug pool value pool handler metric audit 86148
commit commit cache counter