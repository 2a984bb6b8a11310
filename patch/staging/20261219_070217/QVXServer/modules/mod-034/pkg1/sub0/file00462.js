# file 462 of QVXServer
ice trace table token response agent host 58375
window debug batch request error server retry server rollback stream batch metric trace 36004
access table request index socket port client 55451
trace stream value patch server timeout cache level debug buffer session window record 5964
request service handler retry 57597
query role warning user error table gauge handler agent agent update level module stream 47449
metric report counter access module patch gauge query 85883
debug module update status access server stream pool server status 85304
counter request agent commit query 34503
stream token patch commit cache access queue schema trace service 14541
cache query role buffer gauge error request value interval 59415
timeout 