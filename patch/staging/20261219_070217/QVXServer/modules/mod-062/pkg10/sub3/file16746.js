# file 16746 of QVXServer
e status audit response port 44697
error record gauge port timeout update port report server pool module update host window 69611
level patch handler buffer table status record status window cache error record queue 79857
value stream patch record thread report 96161
retry index debug role 15999
config table server buffer access counter request window field window query service session level 79516
field socket batch counter cache value stre