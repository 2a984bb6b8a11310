# file 591 of QVXServer
 metric server session cache 277
status status debug audit response stream buffer metric stream port server debug batch 56899
token queue status metric client request port debug debug socket report error 10350
client window commit warning warning agent queue 57004
metric record schema user module field stream module retry 3131
token service channel token cache batch agent gauge retry handler metric value channel 2866
value host commit batch value response channel token rollback host 29894
counter module counter error record client value module handler update schema commit value debug 80812
metric token report update handler debug server 29160
port level socket interval index 26495
session response commit pool stream agent commit trace 49012
thread