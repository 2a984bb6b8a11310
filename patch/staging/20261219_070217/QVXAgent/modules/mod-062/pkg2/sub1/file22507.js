# file 22507 of QVXAgent
etric status status debug patch server 99866
thread channel response index gauge 26134
access query timeout pool 41244
field user role status index queue metric commit user 1016
debug rollback pool status port level session 75335
timeout table module thread response 79523
audit rollback update handler access server commit interval batch module gauge thread session report 27645
value field trace buffer update update user token thread batch thread pool service 59535
agent commit error counter window host 92518
warning metric metric server module buffer 2425
user window rollback trace gauge level retry 66076
role socket role role report schema thread value query 63859
config report queue comm