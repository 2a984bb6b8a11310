# file 10928 of ZPHServer
index handler handler counter timeout interval report agent 6061
status audit patch token response host timeout field debug host 91389
user audit user warning warning status queue request buffer 10538
host counter trace trace 30126
query queue retry timeout value socket query channel 46126
thread service session window access record debug retry cache cache warning field warning buffer 81645
status session timeout audit report stream client socket metric 97625
rollback host field record debug rollback response schema socket 84925
batch gauge queue session audit metric socket cache patch session field status channel session 43090
update buffer port value agent agent patch port config request server thread 53814
trace error channel thread user 18657
schema module audit metric field error value server timeout metric buffer role interval com